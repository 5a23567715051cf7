#pragma once
// What clicks on the bars and the player menu do, decided without a display.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "buffs/buffs.hpp"
#include "paint/geometry.hpp"
#include "world/summon_bar_entry.hpp"

namespace ovrid_gui::world::bars {

using paint::Point;
using paint::Rect;

inline constexpr std::uint8_t NO_OPTION = 255;
enum PlayerOption : std::uint8_t { TRADE = 0, PARTY = 1, WHISPER = 2, FRIEND = 3, GUILD = 4 };

// One member row of the party bar (the party panel has rows of its own).
struct BarPartyRow {
  std::string name;
  std::optional<ovrid_client::ObjectId> id;
  bool in_range = false;
};

// The title row and one row per option, the menu pulled inside the area; where the area is too
// small for it, its top-left edge wins.
[[nodiscard]] std::vector<Rect> player_menu_rects(const Rect& area, const world::PlayerMenu& menu);
// The option under the point (rows 1 on, edges included), or NO_OPTION.
[[nodiscard]] std::uint8_t player_menu_hit(const world::PlayerMenu& menu, std::span<const Rect> rows, Point point);
// Trade is greyed while a trade is open.
[[nodiscard]] std::vector<std::uint8_t> disabled_options(const ovrid_client::client::ClientState& snapshot);

// A primary click on quick slot k: potions and apples go on it, anything else stays held.
void quick_slot_primary(world::GuiState& gui, std::size_t k);
// A secondary click: puts the held item down, or else clears the slot.
void quick_slot_secondary(world::GuiState& gui, std::size_t k);

// A secondary click on a party row: the buff choice cast on the member, or a refusal line.
[[nodiscard]] std::optional<vocab::UserAction> party_cast(world::GuiState& gui, std::uint8_t class_byte,
                                                        ovrid_client::ObjectId own_id, const BarPartyRow& row);
// Whether hovering the row shows the pointing hand.
[[nodiscard]] bool party_row_castable(const world::GuiState& gui, std::uint8_t class_byte, const BarPartyRow& row);

// The buff choice is an assist skill of the class: the summon rows show the pointing hand.
[[nodiscard]] bool assist_chosen(const world::GuiState& gui, std::uint8_t class_byte);
// A secondary click on a summon's row: the buff choice cast on the summon while it is in view.
[[nodiscard]] std::optional<vocab::UserAction> summon_cast(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                                                         const SummonBarEntry& summon);
// "HP life/max", or none for a summon whose life is not known.
[[nodiscard]] std::optional<std::string> summon_life_tooltip(const SummonBarEntry& summon);
// A buff's name and what it does, or none past the list's end.
[[nodiscard]] std::optional<std::string> buff_tooltip(const buffs::BuffList& list, std::uint64_t index);
[[nodiscard]] std::optional<std::string> summon_buff_tooltip(const buffs::SummonBuffLists& lists,
                                                             ovrid_client::ObjectId summon, std::uint64_t index);

// The chosen option acted on; the menu is closed by the caller.
[[nodiscard]] std::optional<vocab::UserAction> act_on_option(world::GuiState& gui, const world::PlayerMenu& menu,
                                                           std::uint8_t option);

}  // namespace ovrid_gui::world::bars
