/*
 * Builds a complete state to which a test can apply client events one at a time, with no server,
 * window or real clock. A test adjusts the snapshot, the time, the random values or the look
 * lookup, calls apply, and then reads the sounds, log and effects that the event left behind. Time
 * stands still until the test moves it, so intervals can be checked to the millisecond.
 */
#pragma once
// A small world for the applier: the own character at (10, 10) with a monster 5 tiles away, a
// summon 3 tiles away and a player 8 tiles away, each drawn where it stands; random choices
// always take the first option.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/events/event_state.hpp"
#include "arts/look_queries.hpp"
#include "chat/client_events.hpp"
#include "sound/character_sounds.hpp"

namespace ovrid_gui::app::testing {

using namespace std::chrono_literals;
using arts::monster_look_shoots;
using casts::TilePoint;
using chat::LOG_CHAT;
using chat::LOG_GUILD;
using chat::LOG_PARTY;
using chat::LOG_STARRED_WHISPER;
using chat::WHISPER_PARTNER_CAP;
using effects::WorldEffects;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::LOG_WHISPER_PINK;
using feedback::MessageLog;
using feedback::rgb;
using ovrid_client::ObjectId;
using ovrid_client::client::ClientEvent;
using ovrid_client::client::ClientState;
using vocab::EventContext;
using vocab::Instant;
using vocab::MonsterLookShoots;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

inline constexpr ObjectId OWN = 1;
inline constexpr ObjectId MONSTER = 20;          // class 60, drawn at (13, 14): 5 tiles away
inline constexpr ObjectId SUMMON = 21;           // class 26, a summon at tile (10, 13)
inline constexpr ObjectId PLAYER = 30;           // drawn at (10, 18): 8 tiles away
inline constexpr std::uint16_t MONSTER_CLASS = 60;
// Sounds lose a sixteenth of their volume per tile from the own character: 5 tiles leave 0.6875,
// and the 8 tiles of PLAYER_VOLUME leave 0.5. Moving an entity in the fixture means changing its
// constant too.
inline constexpr float MONSTER_VOLUME = 1.0f - 5.0f / 16.0f;
inline constexpr float PLAYER_VOLUME = 0.5f;

// Takes the scripted values in order, then 0.
class ScriptedRandom : public sound::RandomSource {
 public:
  // Each draw uses up one value, whichever choice asks for it, so a script must follow the order
  // in which the applier draws.
  std::deque<std::uint32_t> next;
  // Values wrap into the range: a scripted 7 with n = 6 gives 1. While scripted values remain, n
  // must not be zero.
  std::uint32_t below(std::uint32_t n) override {
    if (next.empty()) return 0;
    const std::uint32_t value = next.front();
    next.pop_front();
    return value % n;
  }
};

inline ItemRecord item(ItemCode code, std::uint8_t slot = 0, std::uint8_t level = 0) {
  ItemRecord record;
  record.slot = slot;
  record.group = code.group;
  record.index = code.index;
  record.level = level;
  return record;
}

inline ovrid_client::world::Monster monster(ObjectId id, std::uint16_t monster_class, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::Monster record;
  record.id = id;
  record.monster_class = monster_class;
  record.x = x;
  record.y = y;
  return record;
}

// The record carries no position; the world's constructor sets that separately in the effects.
inline ovrid_client::client::OwnCharacter own_character(std::string name, std::uint8_t map) {
  ovrid_client::client::OwnCharacter own;
  own.name = std::move(name);
  own.id = OWN;
  own.alive = 1;
  own.map = map;
  return own;
}

// The base holds references into its own gui. A copied world would go on pointing at the first
// one's gui, so each test constructs its own.
struct EventWorld : EventState {
  // The order of insertion matters: tests reach MONSTER as monsters[0] and PLAYER as players[0].
  // Each drawn place must agree with the tile in the record, and the player has only the drawn
  // one.
  EventWorld() {
    snapshot.own_character = own_character("勇士", 0);
    snapshot.monsters.push_back(monster(MONSTER, MONSTER_CLASS, 13, 14));
    snapshot.monsters.edit().back().name = "血魔";
    snapshot.monsters.push_back(monster(SUMMON, 26, 10, 13));
    snapshot.monsters.edit().back().name = "小哥布林";
    // Equals the own character's name, which makes this monster the own character's summon.
    snapshot.monsters.edit().back().owner = "勇士";
    snapshot.monsters.edit().back().from_summons = true;
    ovrid_client::world::Player player;
    player.name = "路人";
    player.id = PLAYER;
    player.weapons.right_hand = ItemCode{0, 1};
    snapshot.players.push_back(player);
    effects.own_point = TilePoint{10, 10};
    draw(MONSTER, {13, 14});
    draw(SUMMON, {10, 13});
    draw(PLAYER, {10, 18});
    attrs.by_code[ItemCode{0, 1}] = {"短剑", {}};
  }

  // Replaces the whole motion, so a direction set by an earlier event is lost as well.
  void draw(ObjectId id, TilePoint at) { effects.motions[id] = view::Motion{.point = at, .direction = {}}; }

  // Made afresh for each event, so changes to the time or the look between two calls take effect.
  EventContext context() {
    return EventContext{snapshot, &attrs, now, random, monster_look};
  }

  void apply(const ClientEvent& event) { apply_event(gui, event, context()); }

  [[nodiscard]] std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < log.size(); ++i) texts.push_back(log[i].text);
    return texts;
  }

  ClientState snapshot;
  ovrid_client::data::ItemAttrs attrs;
  // The event table works out an expected end time from the same 1000 s, so both must change
  // together.
  Instant now = Instant{} + 1000s;
  ScriptedRandom random;
  MonsterLookShoots monster_look;
};

}  // namespace ovrid_gui::app::testing
