/*
 * Builds the guild's modal windows with ImGui and hands back what the player answered in this
 * frame. show_dialog picks the window from the dialog's current state; master_prompt and
 * create_window run their bodies inside show_modal and carry the answer out through a captured
 * variable. The dialog's state is never switched here, so the caller has to apply the answers.
 * Only the form's own fields, such as name, brush and mark, are edited in place.
 */
#include "guild/windows.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "guild/mark_editor.hpp"
#include "modals/confirm_window.hpp"
#include "modals/item_probe.hpp"
#include "modals/widgets.hpp"
#include "ovrid_client/proto/text.hpp"
#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::guild {
namespace {

constexpr float name_field_width = 140;

paint::Point cursor() {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  return {at.x, at.y};
}

paint::Point mouse() {
  const ImVec2 at = ImGui::GetIO().MousePos;
  return {at.x, at.y};
}

void name_row(GuildCreateForm& form) {
  ImGui::AlignTextToFramePadding();
  modals::label("战盟名称");
  ImGui::SameLine();
  // The request is used up at once; left set, it would pull the keyboard focus back to the name in
  // each frame. The focus call applies to the next widget, so it has to precede the input.
  if (form.focus_request) {
    ImGui::SetKeyboardFocusHere();
    form.focus_request = false;
  }
  ImGui::SetNextItemWidth(name_field_width);
  // True in a frame where the text was edited, so a changed name clears the earlier failure.
  if (ImGui::InputTextWithHint("##guild-name", "最多 4 个汉字", &form.name)) form.failed = false;
  modals::probe_last_item("##guild-name");
  ImGui::SameLine();
  modals::label(name_counter(form.name), modals::GREY);
}

}  // namespace

modals::ModalAnswer master_prompt(input::FrameInput& keys) {
  modals::ModalAnswer answer = modals::ModalAnswer::None;
  const modals::ModalResponse response = modals::show_modal(MASTER_PROMPT_ID, MASTER_PROMPT_WIDTH, keys, [&] {
    master_prompt_body(answer);
    return answer != modals::ModalAnswer::None;
  });
  // Closing counts only when no button answered, so a confirmation given in the same frame is not
  // turned into a cancel.
  if (answer == modals::ModalAnswer::None && response.close_test) answer = modals::ModalAnswer::Cancelled;
  return answer;
}

void master_prompt_body(modals::ModalAnswer& answer) {
  modals::label("战盟使者");
  modals::space(10);
  modals::label("想要创建一个新的战盟吗？");
  modals::space(12);
  if (modals::button("创建战盟")) answer = modals::ModalAnswer::Confirmed;
  ImGui::SameLine();
  if (modals::button("取消")) answer = modals::ModalAnswer::Cancelled;
}

FormAnswer create_form_body(GuildCreateForm& form, bool enter) {
  FormAnswer answer;
  modals::label("创建战盟");
  modals::space(8);
  name_row(form);
  modals::space(8);
  modals::label("战盟标志：左键涂色，右键清除");
  mark_grid(form);
  ImGui::SameLine(0, 8);
  mark_tools(form);
  modals::space(6);
  // Worked out after the name row, so the status already reflects this frame's typing.
  const StatusLine status = name_status(form);
  modals::label(status.text, status.colour);
  modals::space(6);
  const bool enabled = can_create(form);
  // The button stands first because || stops at the first true: with Enter in front, the button
  // would not be drawn in that frame. Enter obeys the same condition as the button.
  if (modals::button("创建", enabled) || (enter && enabled)) {
    // The name goes out trimmed, while the field keeps what was typed.
    answer = FormCreate{std::string(ovrid_client::proto::trim_white_space(form.name)), form.mark};
  }
  ImGui::SameLine();
  // Comes after the create test, so a cancel click wins over an Enter in the same frame.
  if (modals::button("取消")) answer = FormCancel{};
  return answer;
}

void mark_grid(GuildCreateForm& form) {
  // Taken before the button, which moves the cursor on; hit test and painting both need this
  // corner.
  const paint::Point origin = cursor();
  ImGui::InvisibleButton("mark-grid", {GRID_SIDE, GRID_SIDE},
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  modals::probe_last_item("mark-grid");
  // Only a press that began on the grid paints, and only while the pointer is over it.
  if (ImGui::IsItemActive()) {
    // With both buttons held the right one wins and the cell is cleared.
    const bool secondary = ImGui::IsMouseDown(ImGuiMouseButton_Right);
    if (secondary || ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
      if (const auto cell = grid_cell_at(origin, mouse())) apply_brush(form.mark, *cell, secondary, form.brush);
    }
  }
  paint::DrawListPainter painter(*ImGui::GetWindowDrawList());
  // Painted after the input was handled, so a stroke shows in the frame it is made.
  paint_mark_grid(painter, origin, form.mark);
}

void mark_tools(GuildCreateForm& form) {
  // Grouped so that the palette, label, preview and button stack in one column beside the grid.
  ImGui::BeginGroup();
  const paint::Point palette = cursor();
  // ImGui reports the click on release, so the slot is the one under the pointer at that moment.
  if (ImGui::InvisibleButton("mark-palette", {GRID_SIDE, PALETTE_HEIGHT})) {
    if (const auto slot = palette_slot_at(palette, mouse())) form.brush = *slot;
  }
  modals::probe_last_item("mark-palette");
  modals::space(10);
  modals::label("预览", modals::GREY);
  const paint::Point preview = cursor();
  ImGui::Dummy({PREVIEW_SIDE, PREVIEW_SIDE});
  modals::space(6);
  if (modals::button("清除标志")) form.mark.fill(0);
  ImGui::EndGroup();
  // Drawing waits until the layout is done, using the corners noted above, so a newly picked brush
  // or a cleared mark shows at once.
  paint::DrawListPainter painter(*ImGui::GetWindowDrawList());
  paint_palette(painter, palette, form.brush);
  paint_preview(painter, preview, form.mark);
}

FormAnswer create_window(GuildCreateForm& form, input::FrameInput& keys) {
  FormAnswer answer;
  const modals::ModalResponse response = modals::show_modal(CREATE_FORM_ID, CREATE_FORM_WIDTH, keys, [&] {
    answer = create_form_body(form, input::enter_pressed(keys));
    return !std::holds_alternative<std::monostate>(answer);
  });
  // The monostate stands for no answer yet; only then does closing the window count as a cancel.
  if (std::holds_alternative<std::monostate>(answer) && response.close_test) answer = FormCancel{};
  return answer;
}

// Both wordings use the same window id, so they are one modal to ImGui.
modals::ModalAnswer confirm_leave(bool dissolve, input::FrameInput& keys) {
  if (dissolve) {
    return modals::show_confirm(LEAVE_CONFIRM_ID, "解散战盟", "确定要解散战盟吗？所有成员都会离开，无法恢复。", true,
                                keys);
  }
  return modals::show_confirm(LEAVE_CONFIRM_ID, "退出战盟", "确定要退出战盟吗？", false, keys);
}

// Runs each frame, with null for no dialog. At most one window is shown and the other is closed;
// for null, or a state that is neither question nor form, both are closed and the answer stays
// empty.
DialogAnswer show_dialog(GuildDialog* dialog, input::FrameInput& keys) {
  DialogAnswer answer;
  if (dialog != nullptr && std::holds_alternative<MasterPrompt>(*dialog)) {
    answer.master = master_prompt(keys);
  } else {
    modals::close_modal(MASTER_PROMPT_ID);
  }
  if (auto* form = dialog != nullptr ? std::get_if<GuildCreateForm>(dialog) : nullptr) {
    answer.form = create_window(*form, keys);
  } else {
    modals::close_modal(CREATE_FORM_ID);
  }
  return answer;
}

}  // namespace ovrid_gui::guild
