/*
 * Senses the clicks on the side panels' buttons for one frame and turns them into changes of the
 * GuiState, requests to the caller and at most one user action. show_panel_buttons handles the
 * window closers first and then runs one helper per panel; all write into the same result. Clicks
 * are sensed through ButtonSense, so the rules make no ImGui calls themselves, and ToolkitButtons
 * supplies the areas. The frame's layout decides which panels are sensed, even after a click has
 * cleared a panel's open flag.
 */
#include "world/buttons/show_panel_buttons.hpp"

#include <imgui.h>

#include "ovrid_client/world/view_records.hpp"

namespace ovrid_gui::world::buttons {

namespace {

constexpr std::string_view CLICK_SOUND = "iButtonClick.wav";

// An empty action leaves an earlier one in place, so a click that is not allowed cannot erase a
// valid one.
void keep(PanelButtonsResult& result, std::optional<vocab::UserAction> action) {
  if (action) result.action = std::move(action);
}

void trade_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, world::GuiState& gui,
                   PanelButtonsResult& result) {
  const auto& trade = frame.snapshot.trade;
  if (!trade || !frame.layout.npc_window.open) return;
  const auto [zen_button, ok_button] = bottom_pair(frame.layout.npc_window.rect);
  if (sense.clicked(zen_button, "trade-zen")) {
    result.trade_zen = trade_zen_start(trade->our_zen);
    sound::enqueue_sound(gui.audio, CLICK_SOUND);
  }
  // The area is laid even while confirming is not allowed; trade_ok_action then returns nothing
  // and the click has no effect.
  if (sense.clicked(ok_button, "trade-ok")) keep(result, trade_ok_action(frame.mix, trade->we_confirmed));
}

void friends_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, world::GuiState& gui,
                     PanelButtonsResult& result) {
  if (!frame.layout.friends.open) return;
  const paint::Rect& panel = frame.layout.friends.rect;
  const auto tabs = friends_tab_rects(panel);
  for (int i = 0; i < 2; ++i) {
    // A tab click takes effect at once, so the buttons sensed below already use the new tab's
    // meaning.
    if (sense.clicked(tabs[static_cast<std::size_t>(i)], "friends-tab", i)) gui.social.letters_tab = i == 1;
  }
  const auto buttons = friends_button_rects(panel);
  for (int i = 0; i < 3; ++i) {
    if (sense.clicked(buttons[static_cast<std::size_t>(i)], "friends-button", i)) {
      result.friends_button = friends_button(gui.social.letters_tab, static_cast<std::size_t>(i));
    }
  }
}

void party_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, PanelButtonsResult& result) {
  if (!frame.layout.party.open) return;
  int index = 0;
  for (const PartyButton& row : frame.party) {
    // The index advances for every row, clicked or not, because it keeps the areas' ids distinct
    // under their common name.
    const bool click = sense.clicked(party_button_rect(row.row), "party-leave", index++);
    // Must directly follow the row's clicked(), since the tooltip belongs to the area sensed last.
    // It also comes before the `continue`, or it would show only on a click.
    sense.tooltip(party_button_tip(row.own));
    if (!click) continue;
    if (row.own) {
      keep(result, vocab::UserAction{vocab::action::LeaveParty{}});
    } else {
      keep(result, vocab::UserAction{vocab::action::KickPartyMember{row.name}});
    }
  }
}

void stat_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, world::GuiState& gui,
                  PanelButtonsResult& result) {
  const auto& own = frame.snapshot.own_character;
  // While a point request is pending no area is laid at all, so the buttons neither react nor show
  // the hand.
  if (!frame.layout.character.open || !own || own->free_points == 0 || gui.requests.add_point_in_flight) return;
  for (const StatButton& button : frame.stats) {
    if (!sense.clicked(button.rect, "add-point", button.stat, true)) continue;
    // Set together with the action, so the next frame already returns early and a second click
    // cannot spend another point before the flag is cleared.
    gui.requests.add_point_in_flight = true;
    sound::enqueue_sound(gui.audio, CLICK_SOUND);
    keep(result, vocab::UserAction{vocab::action::AddPoint{button.stat}});
  }
}

void npc_box_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, world::GuiState& gui,
                     PanelButtonsResult& result) {
  if (!frame.layout.npc_window.open) return;
  const paint::Rect& panel = frame.layout.npc_window.rect;
  const npc::OpenNpcWindows open = npc::open_npc_windows(gui.npc_window);
  if (open.warehouse) {
    const auto [deposit, withdraw] = bottom_pair(panel);
    // `into` is true for the deposit button and false for the withdraw button, and goes into the
    // request unchanged.
    for (const bool into : {true, false}) {
      if (sense.clicked(into ? deposit : withdraw, into ? "deposit" : "withdraw")) {
        result.warehouse_amount = WarehouseAmountRequest{into};
        sound::enqueue_sound(gui.audio, CLICK_SOUND);
      }
    }
  }
  if (open.trainer) {
    // Without an own character the zen counts as 0, so a restore with a price is not offered.
    const std::uint32_t zen = frame.snapshot.own_character ? frame.snapshot.own_character->zen : 0;
    // The offer is tested first: if it fails, clicked() is not called and the painted button has
    // no click area.
    if (restore_offered(frame.mix, zen) && sense.clicked(restore_rect(panel), "restore")) {
      keep(result, vocab::UserAction{vocab::action::RestorePets{}});
    }
    if (auto revive = revive_action(frame.mix); revive && sense.clicked(revive_rect(panel), "revive")) {
      gui.requests.mix_in_flight = true;
      keep(result, std::move(revive));
    }
  }
  if (open.mix_box || open.harmony) {
    const bool goblin = frame.harmony_kind == GOBLIN_BOX;
    // The action is worked out before the area is laid, and an empty one leaves the area out. The
    // flag below is therefore set only when a mix is really raised.
    if (auto mix = npc_box_action(frame.mix, frame.harmony_kind);
        mix && sense.clicked(npc_box_button_rect(panel), goblin ? "mix" : "harmony")) {
      gui.requests.mix_in_flight = true;
      keep(result, std::move(mix));
    }
  }
}

}  // namespace

PanelButtonsResult show_panel_buttons(ButtonSense& sense, const PanelButtonsFrame& frame, world::GuiState& gui) {
  PanelButtonsResult result;
  const ScreenLayout& layout = frame.layout;
  // Closing the inventory closes the NPC window with it; the side panels stay.
  if (layout.inventory.open && sense.clicked(close_box(layout.inventory.rect), "inventory-close")) {
    gui.panels.inventory_open = false;
    npc::close_npc_window(gui.npc_window, gui.requests.close_request);
  }
  if (layout.npc_window.open && gui.npc_window && sense.clicked(close_box(layout.npc_window.rect), "npc-close")) {
    // A started trade is not closed here; the caller is asked to cancel it and the window state
    // stays untouched.
    if (gui.trade.trade_started) {
      result.trade_cancel = true;
    } else {
      npc::close_npc_window(gui.npc_window, gui.requests.close_request);
    }
  }
  trade_buttons(sense, frame, gui, result);
  // The pairs hold references, so writing `second` clears the flag in gui.panels itself. CLOSE_IDS
  // is matched by position and must keep the same order.
  const std::pair<const PanelRect&, bool&> social[] = {{layout.character, gui.panels.character_open},
                                                       {layout.party, gui.panels.party_open},
                                                       {layout.guild, gui.panels.guild_open},
                                                       {layout.friends, gui.panels.friends_open}};
  constexpr std::string_view CLOSE_IDS[] = {"character-close", "party-close", "guild-close", "friends-close"};
  for (std::size_t i = 0; i < std::size(social); ++i) {
    if (social[i].first.open && sense.clicked(close_box(social[i].first.rect), CLOSE_IDS[i])) social[i].second = false;
  }
  friends_buttons(sense, frame, gui, result);
  if (layout.guild.open && guild_leave_shown(frame.snapshot.guild_status) &&
      sense.clicked(guild_leave_rect(layout.guild.rect), "guild-leave")) {
    // Only records that leaving was asked for; no action is raised here.
    gui.social.guild_leave_asked = true;
  }
  party_buttons(sense, frame, result);
  stat_buttons(sense, frame, gui, result);
  npc_box_buttons(sense, frame, gui, result);
  return result;
}

bool ToolkitButtons::clicked(const paint::Rect& rect, std::string_view id, int index, bool hand) {
  // The name and the index are both pushed, so the three friends buttons can share one name. The
  // end pointer is passed because a string_view need not end in a null character.
  ImGui::PushID(id.data(), id.data() + id.size());
  ImGui::PushID(index);
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  // ImGui asserts on an invisible button of zero size, hence the minimum of 1 point each way.
  ImGui::InvisibleButton("##button", {std::max(rect.width(), 1.0f), std::max(rect.height(), 1.0f)});
  // Kept for a following tooltip() call; the next clicked() overwrites it.
  last_hovered_ = ImGui::IsItemHovered();
  const bool click = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  ImGui::PopID();
  ImGui::PopID();
  if (hand && last_hovered_) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  return click;
}

void ToolkitButtons::tooltip(std::string_view text) {
  if (!last_hovered_) return;
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::EndTooltip();
}

}  // namespace ovrid_gui::world::buttons
