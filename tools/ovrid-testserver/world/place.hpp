#pragma once
// Where the world's things stand: the town around the entry spot with its monsters, NPCs, players
// and ground items, and the two event maps. Every spot is here, so the world can be fitted to a
// map's terrain in one place.

#include <cstdint>
#include <utility>

#include "world/world.hpp"

namespace ovrid_testserver {

// Ids the world gives its things, for tests and the try-it recipe.
inline constexpr ObjectId SPIDER = 0x0100;
inline constexpr ObjectId PACER = 0x0101;
inline constexpr ObjectId SHOP_NPC = 0x0110;
inline constexpr ObjectId TALK_NPC = 0x0111;
inline constexpr ObjectId WAREHOUSE_NPC = 0x0112;
inline constexpr ObjectId GOBLIN_NPC = 0x0113;
inline constexpr ObjectId TRAINER_NPC = 0x0114;
inline constexpr ObjectId REFINERY_NPC = 0x0115;  // then the strengthening and the restoring NPC
inline constexpr ObjectId SQUARE_NPC = 0x0118;
inline constexpr ObjectId CASTLE_NPC = 0x0119;
inline constexpr ObjectId GUILD_NPC = 0x011A;
inline constexpr ObjectId ARIA = 0x0120;   // trades, joins parties, befriends and writes back
inline constexpr ObjectId BORIS = 0x0121;  // the master of the guild 青岚
inline constexpr ObjectId EVENT_MONSTER = 0x0130;
inline constexpr ObjectId FIRST_ITEM = 0x0200;

inline constexpr std::string_view ARIA_NAME = "Aria";
inline constexpr std::string_view BORIS_NAME = "Boris";

// NPC classes, as the client's tables know them.
inline constexpr std::uint16_t SHOP_CLASS = 253;
inline constexpr std::uint16_t TALK_CLASS = 232;
inline constexpr std::uint16_t WAREHOUSE_CLASS = 240;
inline constexpr std::uint16_t GOBLIN_CLASS = 238;
inline constexpr std::uint16_t TRAINER_CLASS = 226;
inline constexpr std::uint16_t HARMONY_CLASS = 368;  // plus the harmony kind 0 to 2
inline constexpr std::uint16_t SQUARE_CLASS = 237;
inline constexpr std::uint16_t CASTLE_CLASS = 233;
inline constexpr std::uint16_t GUILD_CLASS = 241;

inline constexpr int MONSTER_HP = 100;
// The pet information byte of every pet: its level, as the trainer shows it.
inline constexpr std::uint8_t PET_LEVEL = 3;
// Where a move command (a chat line "/move <map>") takes the character, whatever the map.
inline constexpr std::uint8_t GATE_X = 140, GATE_Y = 136;
// The event maps; the arrival on one is the open ground nearest to (EVENT_X, EVENT_Y).
inline constexpr std::uint8_t SQUARE_MAP = 9;
inline constexpr std::uint8_t CASTLE_MAP = 11;
inline constexpr std::uint8_t EVENT_X = 130, EVENT_Y = 130;

// Where a character arrives on an event map: the tile nearest to (EVENT_X, EVENT_Y) with open
// ground all round for its foes, on the client's built-in grid of the map.
[[nodiscard]] std::pair<std::uint8_t, std::uint8_t> event_arrival(std::uint8_t map);

// Sets the town up around the entry spot (the dead are back, the ground keeps what lies there) and
// gives what the client sees of it.
[[nodiscard]] Frames enter_town(World& world);
// Everything the character saw goes from its view.
[[nodiscard]] Frames clear_place(World& world);
// The event map's monsters around the character; the square's die to end it, the castle's gate
// and statue too.
[[nodiscard]] Frames enter_event_place(World& world);
// What the client sees of the place as it is.
[[nodiscard]] Frames show_place(const World& world);

// The pacing monster's next step, two tiles down and back, one a turn.
[[nodiscard]] Frames pace(World& world);

// The item lying on the ground, flagged as a new drop or not.
[[nodiscard]] Frames ground_item(const GroundItem& item, bool new_drop);

// The character's zen as it now is, with the warehouse's beside it; the client sets both from it.
[[nodiscard]] Frames zen_update(const World& world);
// The whole inventory again, after the server changed it on its own.
[[nodiscard]] Frames inventory_update(const World& world);

}  // namespace ovrid_testserver
