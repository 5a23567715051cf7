/*
 * Shows the create or the delete window as a modal, depending on which alternative screen.window
 * holds. show_character_window passes an action slot and a close flag down by reference; the
 * button functions fill them, and the window state is dropped only at the very end. While a window
 * is busy, its fields, buttons and dismissal are all locked, so no second request goes out and it
 * cannot be closed from here.
 */
#include "select/character_windows.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "imgui/modal.hpp"
#include "select/classes/classes.hpp"
#include "select/keys.hpp"
#include "select/select_rules.hpp"

namespace ovrid_gui::select {

using vocab::SelectAction;

namespace {

// Opening and taking down must use the same string, because it identifies the popup; ImGui does
// not display the part from ## on.
constexpr const char* create_id = "创建角色##create";
constexpr const char* delete_id = "删除角色##delete";
const ImVec4 error_red{224 / 255.0f, 96 / 255.0f, 80 / 255.0f, 1.0f};

// A plain button that does nothing while disabled.
bool button(const char* label, bool enabled) {
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label);
  ImGui::EndDisabled();
  return clicked && enabled;
}

// Escape, or a press on the dimmed backdrop around the window; not the press that opened it.
bool dismissed() {
  // In the first frame the press that opened the window may still be reported, and as it lies
  // outside, it would close the window at once.
  if (ImGui::IsWindowAppearing()) return false;
  if (key_pressed(ImGuiKey_Escape)) return true;
  // Without the active-item flag, a press on a button inside would make the window count as not
  // hovered and so dismiss it.
  return ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
         !ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

void name_field(CreateWindow& window) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("角色名");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(240);
  // Focus is asked for once per window state; asking in every frame would keep pulling it back to
  // the field. The call applies to the next widget, so it must stay ahead of the input.
  if (!window.input_focused) {
    window.input_focused = true;
    ImGui::SetKeyboardFocusHere();
  }
  ImGui::InputTextWithHint("##name", "最多 10 个字节（5 个汉字）", &window.input);
}

void class_choices(CreateWindow& window) {
  for (std::size_t i = 0; i < CREATE_CLASSES.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    const std::string label(CREATE_CLASSES[i].button);
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    // The explicit size keeps each choice as wide as its text; a width of zero would fill the row
    // and leave no room for the next one.
    if (ImGui::Selectable(label.c_str(), window.class_index == i, 0, size)) {
      window.class_index = static_cast<std::uint8_t>(i);
    }
  }
  // The remainder keeps the index inside the table whatever value is stored.
  if (const auto& note = CREATE_CLASSES[window.class_index % CREATE_CLASSES.size()].note) {
    // A string view need not end in a null character, so its length is passed along.
    ImGui::TextDisabled("%.*s", static_cast<int>(note->size()), note->data());
  }
}

void create_character_form(CreateWindow& window) {
  ImGui::BeginDisabled(window.busy);
  name_field(window);
  ImGui::Dummy({0, 10});
  class_choices(window);
  ImGui::EndDisabled();
}

void request_line(bool busy, const char* busy_text, const std::optional<std::string>& error) {
  // The busy text takes precedence, so an error from an earlier attempt is hidden while a new one
  // runs.
  if (busy) {
    ImGui::TextUnformatted(busy_text);
  } else if (error) {
    ImGui::TextColored(error_red, "%s", error->c_str());
  }
}

void create_character_window(CreateWindow& window, std::span<const CharacterEntry> cards,
                             std::optional<SelectAction>& slot, bool& close) {
  ImGui::TextUnformatted("创建角色");
  ImGui::Dummy({0, 12});
  create_character_form(window);
  ImGui::Dummy({0, 14});
  // The buttons run before the request line, so a busy flag or error set while submitting is shown
  // in the same frame.
  create_buttons(window, cards, slot, close);
  request_line(window.busy, "正在创建…", window.error);
}

void delete_character_window(DeleteWindow& window, const CharacterEntry* target, std::optional<SelectAction>& slot,
                             bool& close) {
  ImGui::TextUnformatted("删除角色");
  ImGui::Dummy({0, 12});
  // The target is null when no card has the stored name; the question is then left out and the
  // warning stays.
  if (target) {
    const std::string line = "确定要删除 " + target->name + "（Lv " + std::to_string(target->level) + " " +
                             std::string(class_name(target->class_byte)) + "）吗？";
    ImGui::TextUnformatted(line.c_str());
  }
  ImGui::TextColored(error_red, "删除后无法恢复，身上的物品也会一起删除。");
  ImGui::Dummy({0, 14});
  delete_buttons(window, target, slot, close);
  request_line(window.busy, "正在删除…", window.error);
}

}  // namespace

void create_buttons(CreateWindow& window, std::span<const CharacterEntry> cards, std::optional<SelectAction>& slot,
                    bool& close) {
  const bool clicked = button("创建", !window.busy);
  // BeginDisabled does not cover this key check, so busy has to be tested here too.
  const bool enter = !window.busy && enter_pressed();
  if (clicked || enter) {
    // Without a request the slot stays untouched and the window stays open.
    if (auto request = submit_create(window, cards)) slot = std::move(*request);
  }
  ImGui::SameLine();
  if (button("取消", !window.busy)) close = true;
}

void delete_buttons(DeleteWindow& window, const CharacterEntry* target, std::optional<SelectAction>& slot,
                    bool& close) {
  // The target may be null here, so deletable has to accept that. Unlike in create_buttons, no
  // Enter shortcut is read for deleting.
  if (button("删除", deletable(target) && !window.busy)) {
    if (auto request = submit_delete(window, target)) slot = std::move(*request);
  }
  ImGui::SameLine();
  if (button("取消", !window.busy)) close = true;
}

std::optional<SelectAction> show_character_window(SelectScreen& screen, std::span<const CharacterEntry> cards) {
  std::optional<SelectAction> slot;
  bool close = false;
  if (auto* create = std::get_if<CreateWindow>(&screen.window)) {
    // The other modal goes first, so switching directly between the windows does not leave its
    // popup open.
    imgui::take_down_modal(delete_id);
    if (imgui::begin_modal(create_id, 420)) {
      create_character_window(*create, cards, slot, close);
      // Busy is read after the buttons ran, so a submit that sets it also blocks dismissal in this
      // frame.
      if (!create->busy && dismissed()) close = true;
      // ImGui closes the popup being built, so this must come before EndPopup.
      if (close) ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
  } else if (auto* remove = std::get_if<DeleteWindow>(&screen.window)) {
    imgui::take_down_modal(create_id);
    // Looked up anew in each frame, so no pointer into the card list outlives it.
    const CharacterEntry* target = find_card(cards, remove->input);
    if (imgui::begin_modal(delete_id, 380)) {
      delete_character_window(*remove, target, slot, close);
      if (!remove->busy && dismissed()) close = true;
      if (close) ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
  } else {
    imgui::take_down_modal(create_id);
    imgui::take_down_modal(delete_id);
  }
  // Assigning here destroys the window that create or remove points to, so it must follow their
  // last use.
  if (close) screen.window = std::monostate{};
  return slot;
}

}  // namespace ovrid_gui::select
