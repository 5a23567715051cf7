/*
 * Runs one frame of the select screen. It first settles the stored state and the flags drawn from
 * it, then paints the backdrop and the places while sensing the mouse, then reads the keys, and
 * ends with the button row, the status line and the open window. What lasts between frames, such
 * as the chosen name, the notice and the open window, lives in SelectScreen. All requests share
 * one optional, so a later source replaces an earlier one.
 */
#include "select/character_select.hpp"

#include <imgui.h>

#include <string>

#include "select/style.hpp"
#include "paint/draw_list_painter.hpp"
#include "paint/shadowed_text.hpp"
#include "select/character_windows.hpp"
#include "select/keys.hpp"
#include "select/painting.hpp"
#include "select/select_rules.hpp"

namespace ovrid_gui::select {

using vocab::SelectAction;

namespace {

paint::Colour status_colour(StatusTone tone) {
  switch (tone) {
    case StatusTone::Entering: return paint::argb(0xFFFFFFFF);
    case StatusTone::Failure: return paint::argb(0xFFE06050);
    case StatusTone::Welcome: return paint::argb(0xFFF0E4B0);
  }
  // Reached only by a value outside the listed tones; it keeps every path returning a colour.
  return paint::argb(0xFFFFFFFF);
}

// The landscape reaches the window's edges, past the panel's padding.
paint::DrawListPainter& window_painter(std::optional<paint::DrawListPainter>& painter, const Rect& area) {
  // The painter is built inside the caller's optional, so the caller decides when it ends.
  return painter.emplace(*ImGui::GetWindowDrawList(), paint::Rect{area.left, area.top, area.right, area.bottom},
                         ImGui::GetIO().DisplayFramebufferScale.x);
}

struct PlaceInput {
  bool hovered = false;
  bool clicked = false;
  bool double_clicked = false;
};

// Senses the place under its own identity; a blocked or inactive place still takes the id so
// the identities stay stable.
PlaceInput sense_place(const char* id, std::size_t index, const CardPlace& place) {
  const Rect hit = place.hit_area();
  ImGui::SetCursorScreenPos({hit.left, hit.top});
  // Every button here is called "place", so the pushed id and index are what tell them apart. Each
  // push needs its pop.
  ImGui::PushID(id);
  ImGui::PushID(static_cast<int>(index));
  ImGui::InvisibleButton("place", {hit.width(), hit.height()});
  PlaceInput input;
  input.hovered = ImGui::IsItemHovered();
  input.clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  // The double-click query knows only the mouse, not the item; the hover test ties it to this
  // place.
  input.double_clicked = input.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  ImGui::PopID();
  ImGui::PopID();
  return input;
}

// The four buttons; the enter button is lit while it can be used.
std::optional<SelectAction> show_button_row(const Rect& area, const ScreenFlags& flags,
                                            std::span<const CharacterEntry> cards, SelectScreen& screen) {
  // States, corners and RowButton values belong together by index, so all three must keep the same
  // order.
  const auto states = button_row(flags, cards, screen);
  const auto corners = row_button_corners(area);
  std::optional<SelectAction> action;
  ImGuiStyle& style = ImGui::GetStyle();
  // The style is global to ImGui and is put back after the loop. An early return in between would
  // leave the changed style on everything drawn later.
  const ImGuiStyle base = style;
  style = select::apply_style(base);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const ButtonState& state = states[i];
    const auto which = static_cast<RowButton>(i);
    ImGui::SetCursorScreenPos({corners[i][0], corners[i][1]});
    // Kept in a constant so that the four colour pushes and the pop of four always go together.
    const bool lit = which == RowButton::Enter && state.enabled;
    if (lit) {
      ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(240, 160, 48, 255));
      ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(240, 160, 48, 255));
      ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(240, 160, 48, 255));
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(42, 20, 4, 255));
    }
    const std::string label(state.label);
    ImGui::BeginDisabled(!state.enabled);
    bool clicked = ImGui::Button(label.c_str(), {100, 30}) && state.enabled;
    ImGui::EndDisabled();
    if (lit) ImGui::PopStyleColor(4);
    // A disabled item reports no hover without this flag, so the reason for the disabling would
    // never show.
    if (!state.enabled && state.disabled_hover && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
      ImGui::SetTooltip("%s", state.disabled_hover->c_str());
    }
    // The Enter key counts as a press of the enter button, and only while that button is enabled.
    if (which == RowButton::Enter && state.enabled && enter_pressed()) clicked = true;
    if (!clicked) continue;
    switch (which) {
      case RowButton::Create: open_create_window(screen); break;
      case RowButton::Back: action = vocab::action::EndSession{}; break;
      // Enter and Delete dereference the chosen name, so button_row must not enable either of them
      // while none is chosen.
      case RowButton::Enter: action = vocab::action::EnterWorld{*screen.chosen_name}; break;
      case RowButton::Delete: open_delete_window(screen, *screen.chosen_name); break;
    }
  }
  style = base;
  return action;
}

}  // namespace

ArrowStep arrow_step() {
  return {key_pressed(ImGuiKey_LeftArrow) || key_pressed(ImGuiKey_UpArrow),
          key_pressed(ImGuiKey_RightArrow) || key_pressed(ImGuiKey_DownArrow)};
}

std::optional<SelectAction> character_select(SelectScreen& screen, std::optional<std::string>& entering_name,
                                             std::span<const CharacterEntry> list, const Rect& area, double time) {
  const std::vector<CharacterEntry> cards = shown_cards(list);
  // Comes before the flags, which are worked out from the same name and screen, so that a change
  // made here already counts in this frame.
  forget_vanished_names(list, cards, entering_name, screen);
  const ScreenFlags flags = screen_flags(list, cards.size(), entering_name, screen);
  std::optional<SelectAction> action;
  std::optional<paint::DrawListPainter> landscape;
  paint::Painter& painter = window_painter(landscape, area);
  paint_backdrop(painter, area, time);

  const auto places = card_rects(area);
  // shown_cards gives at most five entries, so each has a place. With three cards, places 0 to 2
  // show characters and 3 and 4 are vacant.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const CardPlace& place = places[i];
    if (i < cards.size()) {
      const CharacterEntry& card = cards[i];
      const PlaceInput input = sense_place("char", i, place);
      const bool live = flags.interactive && input.hovered;
      if (live) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      // Read before the click is handled, so a newly clicked card is painted as chosen from the
      // next frame on.
      const bool chosen = screen.chosen_name == card.name;
      paint_pedestal(painter, place, chosen, live);
      paint_card(painter, place, card, chosen, live, time);
      // A screen that is not interactive still paints its cards; only their input is dropped.
      if (!flags.interactive) continue;
      // Tested before the single click, because the second press of a double click also counts as
      // a click.
      if (input.double_clicked) {
        action = vocab::action::EnterWorld{card.name};
      } else if (input.clicked) {
        screen.notice.reset();
        // The choice is held by name, so it does not depend on the card's position in the row.
        screen.chosen_name = card.name;
      }
    } else {
      const PlaceInput input = sense_place("vacantchar", i, place);
      const bool live = flags.can_create && input.hovered;
      paint_pedestal(painter, place, false, live);
      if (live) {
        paint_vacant_mark(painter, place);
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      }
      if (flags.can_create && input.clicked) open_create_window(screen);
    }
  }

  const float centre_x = (area.left + area.right) / 2;
  if (cards.empty()) {
    paint_centred_text(painter, centre_x, (area.top + area.bottom) / 2 - 120, "这个账号还没有角色，先创建一个吧。", 18,
                       paint::argb(0xFFFFFFFF));
  }

  if (flags.interactive) {
    // Escape wins over an arrow key pressed in the same frame.
    if (key_pressed(ImGuiKey_Escape)) {
      screen.chosen_name.reset();
    } else {
      const ArrowStep step = arrow_step();
      if ((step.back || step.forward) && !cards.empty()) {
        screen.chosen_name = arrow_choice(cards, screen.chosen_name, step.back, step.forward);
      }
    }
  }

  // Runs after the arrow keys, so Enter pressed together with an arrow acts on the newly chosen
  // card. A button's request replaces that of a double click.
  if (auto pressed = show_button_row(area, flags, cards, screen)) action = std::move(pressed);

  const StatusLine status = status_line(flags, entering_name, screen);
  painter.text({area.left + 16, area.bottom - 17}, paint::LEFT_CENTRE, status.text, paint::Font{15},
               status_colour(status.tone));
  // The painter reference points into this optional and must not be used from here on.
  landscape.reset();  // the windows below draw with their own clips

  // Comes last, so a window opened by a place or button above appears in this same frame, and its
  // request outranks the others.
  if (auto chosen_in_window = show_character_window(screen, cards)) action = std::move(chosen_in_window);
  return action;
}

}  // namespace ovrid_gui::select
