// The Square and the Castle: an entry with the right ticket or cloak takes the character to the
// event's map, where a few monsters stand; killing them ends the event with its result, and the
// character is back in town. Both are always open.

#include <algorithm>
#include <array>
#include <tuple>

#include "messenger_messages.hpp"
#include "items_messages.hpp"
#include "ovrid_client/data/event_tiers.hpp"
#include "world/events.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;
using script::ServerFrame;

constexpr ItemSpec TICKET{.group = 14, .index = 19};
constexpr ItemSpec CLOAK{.group = 13, .index = 18};
constexpr std::uint8_t ANY_SQUARE = 0;  // a ticket of level 0 admits any square
constexpr std::uint8_t LAST_CASTLE = 7;
constexpr std::uint8_t FIRST_CASTLE_MAP = 10;  // castle n lies on map 10 + n
// Entry answers: 0 admitted, 1 no ticket or cloak, 3 too high a level, 4 too low.
constexpr std::uint8_t ADMITTED = 0, NO_PASS = 1, LEVEL_TOO_HIGH = 3, LEVEL_TOO_LOW = 4;
// Castle states: 0 started, 1 running, 2 ended, 3 the gate opened.
constexpr std::uint8_t CASTLE_STARTED = 0, CASTLE_RUNNING = 1, CASTLE_ENDED = 2, GATE_OPENED = 3;
constexpr std::uint16_t CASTLE_SECONDS = 900;
constexpr std::uint8_t QUEST_WEAPON = 1;
constexpr std::uint8_t SQUARE_ENDING = 2;
constexpr std::uint8_t RANKING_DONE = 1;
constexpr std::uint32_t SQUARE_POINTS = 120, SQUARE_EXPERIENCE = 5'000, SQUARE_ZEN = 20'000;
constexpr std::uint32_t CASTLE_POINTS = 300, CASTLE_EXPERIENCE = 20'000, CASTLE_ZEN = 50'000;
constexpr std::uint16_t CASTLE_GATE_CLASS = 131;
// The gate-move answer's number for the move into the event's map.
constexpr std::uint8_t EVENT_MOVE = 1;

bool is(const ItemSpec* item, const ItemSpec& kind) {
  return item != nullptr && item->group == kind.group && item->index == kind.index;
}

// The answer to an entry into event number `number` when the character's own is `own`; a level
// below every band has none.
std::uint8_t band_answer(std::optional<std::uint8_t> own, std::uint8_t number) {
  if (!own || number > *own) return LEVEL_TOO_LOW;
  return number < *own ? LEVEL_TOO_HIGH : ADMITTED;
}

// The pass is used up and the character goes to the event's map.
Frames go_in(World& world, std::uint8_t slot, std::uint8_t map, ServerFrame admitted) {
  (void)world.hero->inventory.take(slot);
  Frames frames{script::item_removed(slot), std::move(admitted)};
  for (auto& frame : clear_place(world)) frames.push_back(std::move(frame));
  world.map = map;
  std::tie(world.x, world.y) = event_arrival(map);
  frames.push_back(view::relocated(EVENT_MOVE, world.map, world.x, world.y));
  for (auto& frame : enter_event_place(world)) frames.push_back(std::move(frame));
  return frames;
}

// The event's end on its map, the rewards, and back at the town's entry spot the town and what
// is shown there.
Frames back_to_town(World& world, Frames ending, Frames shown_in_town, std::uint32_t experience, std::uint32_t zen) {
  world.event = {};
  world.hero->figures.experience += experience;
  world.hero->zen += zen;
  world.x = world.entry_x;
  world.y = world.entry_y;
  const auto& f = world.hero->figures;
  Frames frames = std::move(ending);
  frames.push_back(view::respawned(world.entry_map, world.x, world.y,
                                   view::RespawnFigures{f.hp, f.mp, f.experience, world.hero->zen}));
  for (auto& frame : enter_town(world)) frames.push_back(std::move(frame));
  for (auto& frame : shown_in_town) frames.push_back(std::move(frame));
  return frames;
}

script::CastleStateSpec castle_state(std::uint8_t state, const World& world, bool weapon_held) {
  return {.raw_state = state,
          .remaining_secs = CASTLE_SECONDS,
          .kills_at_6 = static_cast<std::uint16_t>(2 - world.figures.size()),
          .holder = weapon_held ? std::optional{OWN_ID} : std::nullopt,
          .quest_item = weapon_held ? std::optional{QUEST_WEAPON} : std::nullopt};
}

}  // namespace

Frames on(World& world, const in::EnterSquare& request) {
  const ItemSpec* ticket = world.hero->inventory.at(request.slot);
  if (world.event.kind != EventRun::Kind::None || !is(ticket, TICKET) ||
      (ticket->level != request.square && ticket->level != ANY_SQUARE)) {
    return {script::square_entry_result(NO_PASS)};
  }
  const auto own = ovrid_client::data::reror_ovorez_tier(world.hero->spec.class_byte, world.hero->spec.level);
  if (const std::uint8_t answer = band_answer(own, request.square); answer != ADMITTED) {
    return {script::square_entry_result(answer)};
  }
  world.event = {EventRun::Kind::Square, request.square};
  Frames frames = go_in(world, request.slot, SQUARE_MAP, script::square_entry_result(ADMITTED));
  frames.push_back(script::square_state(1));
  return frames;
}

Frames on(World& world, const in::EnterCastle& request) {
  const ItemSpec* cloak = world.hero->inventory.at(request.slot);
  // The seventh castle takes a cloak of the sixth as well.
  const bool fitting = is(cloak, CLOAK) && (cloak->level == request.castle ||
                                            (request.castle == LAST_CASTLE && cloak->level == LAST_CASTLE - 1));
  if (world.event.kind != EventRun::Kind::None || !fitting || request.castle == 0 || request.castle > LAST_CASTLE) {
    return {script::castle_entry_result(NO_PASS)};
  }
  const auto own = ovrid_client::data::verad_erizad_tier(world.hero->spec.class_byte, world.hero->spec.level);
  if (const std::uint8_t answer = band_answer(own, request.castle); answer != ADMITTED) {
    return {script::castle_entry_result(answer)};
  }
  world.event = {EventRun::Kind::Castle, request.castle};
  Frames frames = go_in(world, request.slot, static_cast<std::uint8_t>(FIRST_CASTLE_MAP + request.castle),
                        script::castle_entry_result(ADMITTED));
  frames.push_back(script::castle_state(castle_state(CASTLE_STARTED, world, false)));
  frames.push_back(script::event_timer(0));
  return frames;
}

// Both events are open now: the answer carries no wait.
Frames on(World&, const in::EventEntryQuestion& request) {
  return {script::event_entry_info(static_cast<std::uint8_t>(request.event + 1), 0)};
}

Frames after_kill(World& world, const Figure& dead) {
  const std::string& name = world.hero->spec.name;
  switch (world.event.kind) {
    case EventRun::Kind::None: return {};
    case EventRun::Kind::Square: {
      if (!world.figures.empty()) return {};
      // The ranking's first row is our own; the list follows.
      Frames ranking{script::event_ranking(RANKING_DONE, {{name, SQUARE_POINTS, SQUARE_EXPERIENCE, SQUARE_ZEN},
                                                          {name, SQUARE_POINTS, SQUARE_EXPERIENCE, SQUARE_ZEN},
                                                          {std::string{ARIA_NAME}, SQUARE_POINTS / 2, 0, 0}})};
      return back_to_town(world, {script::square_state(SQUARE_ENDING)}, std::move(ranking), SQUARE_EXPERIENCE,
                          SQUARE_ZEN);
    }
    case EventRun::Kind::Castle: {
      if (dead.monster_class == CASTLE_GATE_CLASS) return {script::castle_state(castle_state(GATE_OPENED, world, false))};
      Frames frames{script::castle_state(castle_state(CASTLE_RUNNING, world, true))};
      if (!world.figures.empty()) return frames;
      // The end is told on the castle's map, where the client keeps the castle's record.
      frames.push_back(script::castle_state(castle_state(CASTLE_ENDED, world, true)));
      frames.push_back(script::event_score({true, name, CASTLE_POINTS, CASTLE_EXPERIENCE, CASTLE_ZEN}));
      return back_to_town(world, std::move(frames), {}, CASTLE_EXPERIENCE, CASTLE_ZEN);
    }
  }
  return {};
}

}  // namespace ovrid_testserver
