#pragma once
// Where the painted buttons of the side panels lie, and what a click on each one does when it
// may. The painters draw the same rectangles; only these rules decide.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocab/user_action.hpp"
#include "mix/evaluate.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::world::buttons {

inline constexpr std::uint8_t GOBLIN_BOX = 255;  // the harmony kind of the goblin's mix box
inline constexpr std::uint8_t REVIVE_MIX_BASE = 13;
inline constexpr std::uint8_t HARMONY_MIX_BASE = 33;
inline constexpr std::uint8_t FULL_MERLE_LIFE = 255;

// The 24-point box at the bottom left that the panel frame draws.
[[nodiscard]] paint::Rect close_box(const paint::Rect& panel);
// The two halves of the bottom row right of the close box (trade zen and confirm, deposit and
// withdraw).
[[nodiscard]] std::array<paint::Rect, 2> bottom_pair(const paint::Rect& panel);
[[nodiscard]] std::array<paint::Rect, 2> friends_tab_rects(const paint::Rect& panel);
[[nodiscard]] std::array<paint::Rect, 3> friends_button_rects(const paint::Rect& panel);
[[nodiscard]] paint::Rect guild_leave_rect(const paint::Rect& panel);
// The leave or kick button of a party row.
[[nodiscard]] paint::Rect party_button_rect(const paint::Rect& row);
[[nodiscard]] paint::Rect restore_rect(const paint::Rect& panel);
[[nodiscard]] paint::Rect revive_rect(const paint::Rect& panel);
[[nodiscard]] paint::Rect npc_box_button_rect(const paint::Rect& panel);

enum class FriendsButton : std::uint8_t { AddFriend, DeleteFriend, WriteLetter, ReadLetter, DeleteLetter };
// The friends tab shows add, delete and write; the mail tab write, read and delete.
[[nodiscard]] FriendsButton friends_button(bool mail_tab, std::size_t index);

// The trade zen window starts with what is already offered, empty for nothing.
[[nodiscard]] std::string trade_zen_start(std::uint32_t offered);
[[nodiscard]] std::optional<vocab::UserAction> trade_ok_action(const mix::MixState& mix, bool own_confirmed);
[[nodiscard]] std::string_view party_button_tip(bool own_row);
[[nodiscard]] bool guild_leave_shown(std::uint8_t guild_status);

// A worn merle that is not at full life and that the character can pay for.
[[nodiscard]] bool restore_offered(const mix::MixState& mix, std::uint32_t zen);
[[nodiscard]] std::optional<vocab::UserAction> revive_action(const mix::MixState& mix);
// The goblin's mix or a harmony NPC's refining, by the box's harmony kind.
[[nodiscard]] std::optional<vocab::UserAction> npc_box_action(const mix::MixState& mix, std::uint8_t harmony_kind);

}  // namespace ovrid_gui::world::buttons
