/*
 * Runs the chat line for one frame: opens it, handles Tab and the history keys, draws the message
 * and target fields, and returns an action when Enter sends. Text, target and history live in
 * gui.hud.chat_line and outlast the frame. Key handling comes before drawing, because focus is
 * requested just ahead of a field and replaced text is handed over through a pending edit. The
 * line closes once neither field has the focus.
 */
#include "world/chat_line/chat_input.hpp"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "chat/line_rules.hpp"
#include "fonts/atlas.hpp"
#include "input/chat_fields.hpp"
#include "input/focus.hpp"
#include "text/utf8.hpp"
#include "world/keyboard_prompts.hpp"

namespace ovrid_gui::world::chat_line {
namespace {

using chat::line_action;
using chat::Outgoing;
using input::chat_message_field;
using input::chat_target_field;
constexpr ImU32 STRIP_FILL = 0xff201618;
constexpr float INSET_X = 8;
constexpr float INSET_Y = 4;
constexpr float TARGET_SAMPLE_SCALE = 1.2F;
constexpr const char* TARGET_SAMPLE = "剑士剑士剑";

enum class Field : std::uint8_t { None, Message, Target };

using FieldEdit = std::optional<std::string>;

// Replaces the content of the field being edited and puts the cursor after its last character.
int replace_text(ImGuiInputTextCallbackData* data) {
  auto* edit = static_cast<FieldEdit*>(data->UserData);
  if (data->EventFlag != ImGuiInputTextFlags_CallbackAlways || !*edit) return 0;
  data->DeleteChars(0, data->BufTextLen);
  data->InsertChars(0, (*edit)->c_str());
  data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
  edit->reset();
  return 0;
}

Field focused_field() {
  const auto focused = input::focused_widget();
  if (!focused) return Field::None;
  if (*focused == chat_message_field()) return Field::Message;
  if (*focused == chat_target_field()) return Field::Target;
  return Field::None;
}

// Position 0 is the empty target, 1..n the whisperers, newest first; Up moves toward the older.
std::string cycled_target(std::string_view target, const std::vector<std::string>& whisperers, bool up) {
  const std::size_t n = whisperers.size();
  const auto found = std::ranges::find(whisperers, text::trim_white_space(target));
  const std::size_t position = found == whisperers.end() ? 0 : 1 + static_cast<std::size_t>(found - whisperers.begin());
  const std::size_t next = up ? (position + 1) % (n + 1) : (position + n) % (n + 1);
  return next == 0 ? std::string{} : whisperers[next - 1];
}

vocab::UserAction to_action(Outgoing line) {
  if (line.target) return vocab::action::Whisper{std::move(*line.target), std::move(line.line)};
  return vocab::action::Say{std::move(line.line)};
}

void handle_keys(Field field, world::GuiState& gui, input::FrameInput& keys, Field& focus_to) {
  world::ChatLine& chat = gui.hud.chat_line;
  // Tab in the message goes to the target, and Tab in the target goes back. The caller makes sure
  // that one of the two has the focus.
  if (input::chat_tab_pressed(keys)) focus_to = field == Field::Message ? Field::Target : Field::Message;
  const auto [up, down] = input::chat_history_keys(keys);
  if (!up && !down) return;
  if (field == Field::Target) {
    chat.whisper_target = cycled_target(chat.whisper_target, gui.chat.whisper_partners, up);
    chat.target_edit = chat.whisper_target;
  } else if (auto line = chat.history.step(chat.text, up)) {
    // Both copies are set: the string is what gets sent and drawn, the edit updates the buffer of
    // the active field.
    chat.text = std::move(*line);
    chat.message_edit = chat.text;
  }
}

bool text_field(const char* label, std::string& text, float width, FieldEdit& edit) {
  ImGui::SetNextItemWidth(width);
  ImGui::InputText(label, &text, ImGuiInputTextFlags_CallbackAlways, replace_text, &edit);
  if (!ImGui::IsItemActive()) {
    // Not being edited: the text shows as it is, so a waiting edit is done already.
    edit.reset();
  }
  // True only in the frame in which the field stops being edited; the caller pairs this with Enter
  // to recognise sending.
  return ImGui::IsItemDeactivated();
}

}  // namespace

bool keyboard_dialog_open(const world::GuiState& gui) { return keyboard_prompt_open(gui) || gui.prompts.exit_menu; }

std::optional<vocab::UserAction> show_chat_input(const paint::Rect& strip, world::GuiState& gui, input::FrameInput& keys) {
  world::ChatLine& chat = gui.hud.chat_line;
  const bool enter = input::pressed_this_frame(keys, input::Key::Enter);
  bool request_focus = false;
  const auto open_line = [&] {
    request_focus = true;
    chat.open = true;
    chat.history.stop_browsing();
  };
  // The exchange consumes the request, so it opens the line once. Unlike Enter, it opens the line
  // without asking about dialogs or other focused widgets.
  if (std::exchange(chat.focus_requested, false)) {
    open_line();
  } else if (enter && !chat.open && !keyboard_dialog_open(gui) && input::no_widget_focused()) {
    // An open line skips this branch and the next one and is drawn as usual; Enter is then judged
    // after the fields.
    open_line();
  } else if (!chat.open) {
    return std::nullopt;
  }

  Field focus_to = request_focus ? Field::Message : Field::None;
  if (const Field field = focused_field(); field != Field::None) handle_keys(field, gui, keys, focus_to);

  ImGui::SetNextWindowPos({strip.left, strip.top});
  ImGui::SetNextWindowSize({strip.width(), strip.height()});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, STRIP_FILL);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {INSET_X, INSET_Y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse;
  std::optional<vocab::UserAction> result;
  if (ImGui::Begin("##chat-line", nullptr, flags)) {
    ImGui::PushFont(fonts::at(fonts::BODY_SIZE));
    const float target_width = ImGui::CalcTextSize(TARGET_SAMPLE).x * TARGET_SAMPLE_SCALE;
    const float message_width =
        ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x - target_width - 16;
    // Replaces the id seed with a fixed one, so the fields' ids do not depend on the window and
    // focused_field can compare against known ids.
    ImGui::PushOverrideID(input::CHAT_FIELDS_SEED);
    if (focus_to == Field::Message) ImGui::SetKeyboardFocusHere();
    // A narrow strip can make the width negative, which ImGui would read as a distance from the
    // right edge; hence the minimum of 1.
    bool lost = text_field(input::CHAT_MESSAGE_LABEL, chat.text, std::max(message_width, 1.0F), chat.message_edit);
    ImGui::SameLine();
    if (focus_to == Field::Target) ImGui::SetKeyboardFocusHere();
    // text_field stands left of the || so that the target field is drawn even when the message
    // field has already reported the loss.
    lost = text_field(input::CHAT_TARGET_LABEL, chat.whisper_target, target_width, chat.target_edit) || lost;
    ImGui::PopID();
    ImGui::PopFont();
    // A focus request takes effect only in a later frame, so a frame that asks for focus must not
    // close the line; otherwise it would vanish as it opens.
    if (!request_focus && focus_to == Field::None && focused_field() == Field::None) {
      // Losing the focus without Enter closes the line but neither sends nor clears the text.
      if (enter && lost) {
        if (auto line = line_action(chat.text, chat.whisper_target)) result = to_action(std::move(*line));
        // The text enters the history and is cleared even when line_action yields nothing to send.
        // The whisper target stays for the next line.
        chat.history.push(chat.text);
        chat.text.clear();
      }
      chat.open = false;
    }
  }
  // End must be called even when Begin returned false, and the pops below match the three style
  // variables and one colour pushed above.
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
  return result;
}

}  // namespace ovrid_gui::world::chat_line
