/*
 * Ties the layout, the snapshot and the GUI state to the side panels' painters and click areas.
 * paint_side works out the mix verdict, paints with it and returns it; the caller passes it on to
 * show_side_clicks, so the buttons are judged by the verdict that was painted. Both passes take
 * the move list from move_list_of, which keeps the painted rows and the clicked rows in the same
 * place. The clicks are gathered in one PanelClicks, where a later action replaces an earlier one.
 */
#include "world/side/side_frame.hpp"

#include "character/character_panel.hpp"
#include "friends/list_area.hpp"
#include "friends/panel_actions.hpp"
#include "guild/member_area.hpp"
#include "items/item_values.hpp"
#include "world/buttons/move_list_click.hpp"
#include "panels/party_panel.hpp"
#include "world/side/side_panels.hpp"

namespace ovrid_gui::world::side {
namespace {

using ovrid_client::client::ClientState;

// The friends panel's buttons run 0 to 2 on each tab: add, delete, write on the friends tab and
// write, read, delete on the mail tab.
std::optional<vocab::UserAction> press_friends_button(world::GuiState& gui, const ClientState& snapshot,
                                                    buttons::FriendsButton kind) {
  const bool mail = gui.social.letters_tab == friends::MAIL_TAB;
  // The enum numbers both tabs in one run that shares the write button: value 2 is index 2 on the
  // friends tab and 2 - 2 = 0 on the mail tab. The index is unsigned, so a kind below 2 must not
  // arrive while the mail tab is shown.
  const auto index = static_cast<std::size_t>(kind) - (mail ? 2 : 0);
  // A disabled button ends here, before on_panel_button can act on the social state.
  if (!friends::button_enabled(gui.social, friends::MailView::of(snapshot), index)) return std::nullopt;
  return friends::on_panel_button(gui.social, index);
}

// An empty later action leaves the earlier one in place.
void keep(std::optional<vocab::UserAction>& kept, std::optional<vocab::UserAction> action) {
  if (action) kept = std::move(action);
}

}  // namespace

std::optional<buttons::MoveListLayout> move_list_of(const ScreenLayout& layout) {
  if (!layout.move_list.open) return std::nullopt;
  // Works on a copy, so the layout keeps its full rectangle. A list reaching down to 700 over a
  // bar that starts at 640 is cut to 640.
  paint::Rect area = layout.move_list.rect;
  area.bottom = std::min(area.bottom, layout.bottom_bar.top);
  return buttons::move_list_layout(area);
}

mix::MixState paint_side(paint::Painter& painter, const SideStep& step) {
  const mix::MixState mix =
      mix::evaluate(step.snapshot, mix_inputs(step.snapshot, step.gui, step.now), items::built_in_item_values());
  // The braces fill the frame record by position, so this list and the record's fields have to
  // change together.
  paint_side_panels(painter,
                    {step.layout, step.snapshot, step.gui, step.slots, mix, step.attrs, move_list_of(step.layout),
                     step.pointer});
  return mix;
}

std::vector<buttons::PartyButton> party_buttons(const ScreenLayout& layout, const ClientState& snapshot) {
  std::vector<buttons::PartyButton> found;
  if (!layout.party.open) return found;
  const std::vector<panels::PartyRow> rows = panels::party_rows(snapshot);
  const std::vector<paint::Rect> rects = panels::party_row_rects(layout.party.rect, rows.size());
  // button.row indexes both rows and rects, so the two must stay in the same order.
  for (const panels::PartyButton& button : panels::party_button_rects(rows, rects, panels::leads_party(rows))) {
    const panels::PartyRow& row = rows[button.row];
    found.push_back({rects[button.row], row.own, row.member->name});
  }
  return found;
}

std::vector<buttons::StatButton> stat_buttons(const ScreenLayout& layout, const ClientState& snapshot) {
  std::vector<buttons::StatButton> found;
  // The plus boxes depend on the class byte, so without an own character there are none.
  if (!layout.character.open || !snapshot.own_character) return found;
  for (const character::PointButton& button :
       character::point_buttons(layout.character.rect, snapshot.own_character->class_byte)) {
    found.push_back({static_cast<std::uint8_t>(button.stat), button.rect});
  }
  return found;
}

PanelClicks press_panel_buttons(buttons::ButtonSense& sense, const ScreenLayout& layout, const ClientState& snapshot,
                                const mix::MixState& mix, world::GuiState& gui) {
  const std::vector<buttons::PartyButton> party = party_buttons(layout, snapshot);
  const std::vector<buttons::StatButton> stats = stat_buttons(layout, snapshot);
  buttons::PanelButtonsResult result = buttons::show_panel_buttons(
      sense, {layout, snapshot, mix, harmony_kind(npc::open_npc_windows(gui.npc_window)), party, stats}, gui);
  // Only the action is moved out of the result; its other fields are still read below.
  PanelClicks clicks{std::move(result.action), result.trade_cancel, std::nullopt};
  if (result.trade_zen) gui.prompts.trade_zen_text = modals::AmountText{std::move(*result.trade_zen), true};
  if (result.warehouse_amount) {
    // The prompt carries the direction along, so that the amount typed later is known as a deposit
    // or a withdrawal.
    gui.prompts.warehouse_amount = modals::WarehouseAmount{{std::string{}, true}, result.warehouse_amount->deposit};
  }
  // Goes through keep, so a disabled friends button does not wipe out an action found above.
  if (result.friends_button) keep(clicks.action, press_friends_button(gui, snapshot, *result.friends_button));
  return clicks;
}

PanelClicks show_side_clicks(const ScreenLayout& layout, const ClientState& snapshot, const mix::MixState& mix,
                             world::GuiState& gui) {
  buttons::ToolkitButtons sense;
  PanelClicks clicks = press_panel_buttons(sense, layout, snapshot, mix, gui);
  if (layout.friends.open) {
    const friends::ListClick row = friends::list_area(layout.friends.rect, gui.social, friends::MailView::of(snapshot));
    // Comes after the panel buttons, so a list action wins over a button's action of the same
    // frame.
    keep(clicks.action, friends::on_list_click(gui.social, row));
  }
  if (layout.guild.open && snapshot.own_character) {
    guild::member_area(layout.guild.rect, snapshot.guild, snapshot.own_character->name);
  }
  if (const auto move_list = move_list_of(layout)) {
    // Held apart from `action`, so neither can displace the other within a frame.
    clicks.move_command = buttons::move_list_click(gui.world_view.move_list_open, *move_list);
  }
  return clicks;
}

}  // namespace ovrid_gui::world::side
