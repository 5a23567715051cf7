/*
 * Draws the add, delete, read and write windows with Dear ImGui and reports what the player chose.
 * Each frame show_dialog picks the window from the FriendsDialog variant, show runs its body
 * inside a modal, and dialog_outcome merges the body's answer with the modal's close test. The
 * bodies edit the typed fields in place but do not open, close or send anything themselves. That
 * is left to whoever applies the returned answer, and an empty answer means that the window goes
 * on.
 */
#include "friends/windows.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "modals/item_probe.hpp"
#include "modals/widgets.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_gui::friends {
namespace {

namespace proto = ovrid_client::proto;

constexpr float narrow = 280;
constexpr float wide = 380;
constexpr float read_height = 240;
constexpr float field_width = 220;

bool answered(const FriendsAnswer& answer) { return !std::holds_alternative<std::monostate>(answer); }

// The result depends on the flags: with EnterReturnsTrue it is true when Enter is pressed, without
// it whenever the text was edited.
bool text_field(const char* id, std::string& text, float width, bool focus, ImGuiInputTextFlags flags = 0) {
  // Focus applies to the next widget submitted, so this has to come before InputText.
  if (focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(width);
  const bool entered = ImGui::InputText(id, &text, flags);
  modals::probe_last_item(id);
  return entered;
}

void separated() {
  modals::space(6);
  ImGui::Separator();
  modals::space(6);
}

// The letter's body, scrolling past its height limit.
void letter_body(const std::optional<std::string>& body) {
  if (!body) {
    modals::label("正在读取…", modals::GREY);
    return;
  }
  const float width = ImGui::GetContentRegionAvail().x;
  const float text_height = ImGui::CalcTextSize(body->data(), body->data() + body->size(), false, width).y;
  // Short letters get a box of their own size, long ones stop at the cap and scroll. With a
  // padding of 8, a text 100 high gives 116, while one 400 high gives 240.
  const float height = std::min(read_height, text_height + ImGui::GetStyle().WindowPadding.y * 2);
  if (ImGui::BeginChild("letter-body", {width, height}, false)) modals::wrapped_label(*body, modals::LIGHT_GREY);
  // EndChild is due even when BeginChild returns false, unlike EndTable below.
  ImGui::EndChild();
}

// Runs a body inside its modal. The lambda stores the answer in the outer variable and tells the
// modal whether there was one; without that capture the choice would be lost when the lambda
// returns.
template <class Body>
FriendsAnswer show(const char* id, float width, input::FrameInput& keys, Body&& body) {
  FriendsAnswer answer;
  const modals::ModalResponse response = modals::show_modal(id, width, keys, [&] {
    answer = body();
    return answered(answer);
  });
  return dialog_outcome(response, std::move(answer));
}

}  // namespace

void byte_counter(std::size_t count, std::size_t limit) {
  modals::label(std::to_string(count) + "/" + std::to_string(limit), count > limit ? modals::RED : modals::GREY);
}

// Takes the answer by value so that it can be handed on when the body has given one.
FriendsAnswer dialog_outcome(const modals::ModalResponse& response, FriendsAnswer body) {
  if (answered(body)) return body;
  if (response.close_test) return answer::Close{};
  return {};
}

FriendsAnswer add_friend_body(AddFriend& add) {
  FriendsAnswer answer;
  modals::label("添加好友");
  modals::space(8);
  modals::label("请输入要添加的好友名称");
  const bool entered = text_field("##friend-name", add.name, 200, add.focus_request, ImGuiInputTextFlags_EnterReturnsTrue);
  // The request lasts one frame; left set, it would pull the keyboard back to the field in each
  // frame.
  add.focus_request = false;
  modals::space(4);
  modals::wrapped_label("双方都要 " + std::to_string(FRIEND_MIN_LEVEL) + " 级以上；对方接受之前，好友一直显示为[离线]",
                        modals::GREY);
  modals::space(10);
  // Checked after the field has been drawn, so the button and the Enter key both judge the text as
  // it stands in this frame. Enter on an unacceptable name does nothing.
  const bool valid = can_add(add);
  if (modals::button("添加", valid) || (entered && valid)) {
    answer = answer::AddFriend{std::string(proto::trim_white_space(add.name))};
  }
  ImGui::SameLine();
  if (modals::button("取消")) answer = answer::Close{};
  return answer;
}

FriendsAnswer delete_friend_body(const DeleteFriend& remove) {
  FriendsAnswer answer;
  modals::label("删除好友");
  modals::space(10);
  modals::wrapped_label("确定要把 " + remove.name + " 从好友列表中删除吗？", modals::LIGHT_GREY);
  modals::space(12);
  // The name comes from the dialog, not from the current mark, so the friend deleted is the one
  // named in the question.
  if (modals::button("删除")) answer = answer::DeleteFriend{remove.name};
  ImGui::SameLine();
  if (modals::button("取消")) answer = answer::Close{};
  return answer;
}

FriendsAnswer read_letter_body(const ReadLetter& read, const MailView& mail) {
  FriendsAnswer answer;
  // Looked up again in each frame because the letter can leave the inbox while its window is open.
  // Title and sender come from the inbox entry, while the body comes from the dialog once it has
  // been read.
  const ovrid_client::world::Letter* letter = mail.letter(read.letter);
  if (letter == nullptr) {
    modals::label("这封邮件已经不在了");
    if (modals::button("关闭")) answer = answer::Close{};
    return answer;
  }
  modals::wrapped_label(letter->title, modals::LIGHT_GREY);
  modals::label(letter_line(*letter), modals::GREY);
  separated();
  letter_body(read.body);
  separated();
  if (modals::button("回信")) answer = answer::Reply{letter->sender, reply_subject(letter->title)};
  ImGui::SameLine();
  if (modals::button("删除")) answer = answer::DeleteLetter{read.letter};
  ImGui::SameLine();
  if (modals::button("关闭")) answer = answer::Close{};
  return answer;
}

// Edits the letter in place and answers with copies of its fields, so the window keeps its text
// while the request is on its way.
FriendsAnswer write_letter_body(WriteLetter& letter, std::uint32_t own_zen) {
  FriendsAnswer answer;
  modals::label("写信");
  modals::space(8);
  // One request serves two fields: a reply arrives with its recipient filled in and starts at the
  // subject, a blank letter starts at the recipient. Both are worked out before the flag is
  // cleared.
  const bool focus_subject = letter.focus_request && !letter.recipient.empty();
  const bool focus_recipient = letter.focus_request && letter.recipient.empty();
  letter.focus_request = false;
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {4, 3});
  if (ImGui::BeginTable("letter-head", 3, ImGuiTableFlags_SizingFixedFit)) {
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    modals::label("收件人");
    ImGui::TableNextColumn();
    text_field("##recipient", letter.recipient, field_width, focus_recipient);
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    // The recipient is counted trimmed because it is sent trimmed; subject and body are counted
    // and sent as typed.
    byte_counter(proto::msg::gbk_len(proto::trim_white_space(letter.recipient)), proto::max_name_gbk_bytes);
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    modals::label("主题");
    ImGui::TableNextColumn();
    text_field("##subject", letter.subject, field_width, focus_subject);
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    byte_counter(proto::msg::gbk_len(letter.subject), proto::max_letter_title_gbk_bytes);
    // Belongs inside the if: EndTable may be called only when BeginTable returned true. The style
    // pop stands outside, since the push happened either way.
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
  modals::space(4);
  // Eight lines of text plus the frame's padding; the width of -FLT_MIN stretches the field to the
  // right edge.
  const float body_height = ImGui::GetTextLineHeight() * 8 + ImGui::GetStyle().FramePadding.y * 2;
  ImGui::InputTextMultiline("##body", &letter.body, {-FLT_MIN, body_height});
  modals::probe_last_item("##body");
  byte_counter(proto::msg::gbk_len(letter.body), proto::max_letter_body_gbk_bytes);
  ImGui::SameLine(0, 12);
  modals::label("寄信需要 " + std::to_string(LETTER_POSTAGE) + " 金", own_zen < LETTER_POSTAGE ? modals::RED : modals::GREY);
  modals::space(8);
  // Dear ImGui takes the id from the part starting at ###, so the button remains the same widget
  // while its label changes.
  const char* send = letter.sending ? "发送中…###send" : "发送###send";
  if (modals::button(send, can_send(letter, own_zen))) {
    answer = answer::Send{std::string(proto::trim_white_space(letter.recipient)), letter.subject, letter.body};
  }
  ImGui::SameLine();
  if (modals::button("取消")) answer = answer::Close{};
  return answer;
}

FriendsAnswer show_dialog(FriendsDialog* dialog, const MailView& mail, std::uint32_t own_zen,
                          input::FrameInput& keys) {
  FriendsAnswer answer;
  // The variant holds one alternative, so at most one of these four pointers is set; a null dialog
  // leaves all four null.
  auto* add = dialog ? std::get_if<AddFriend>(dialog) : nullptr;
  auto* remove = dialog ? std::get_if<DeleteFriend>(dialog) : nullptr;
  auto* read = dialog ? std::get_if<ReadLetter>(dialog) : nullptr;
  auto* write = dialog ? std::get_if<WriteLetter>(dialog) : nullptr;
  // Only the open one stays up: one opened in place of another replaces it.
  if (!add) modals::close_modal(ADD_FRIEND_ID);
  // The closing calls come before the showing ones, so a switch from one window to another is
  // complete within a single frame.
  if (!remove) modals::close_modal(DELETE_FRIEND_ID);
  if (!read) modals::close_modal(READ_LETTER_ID);
  if (!write) modals::close_modal(WRITE_LETTER_ID);
  // The lambdas refer into the dialog, so it must not be replaced until this call has returned;
  // the answer is applied afterwards.
  if (add) answer = show(ADD_FRIEND_ID, narrow, keys, [&] { return add_friend_body(*add); });
  if (remove) answer = show(DELETE_FRIEND_ID, narrow, keys, [&] { return delete_friend_body(*remove); });
  if (read) answer = show(READ_LETTER_ID, wide, keys, [&] { return read_letter_body(*read, mail); });
  if (write) answer = show(WRITE_LETTER_ID, wide, keys, [&] { return write_letter_body(*write, own_zen); });
  return answer;
}

}  // namespace ovrid_gui::friends
