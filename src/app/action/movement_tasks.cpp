// The chat, movement and event tasks.

#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/action/one_call_task.hpp"
#include "app/requests/movement_requests.hpp"
#include "hand/containers.hpp"

namespace ovrid_gui::app::action {


namespace {

namespace client = ovrid_client::client;

// Slots count from FIRST_BAG_SLOT: that slot gives cell 0, the next one cell 1. The slot must not
// lie below it, because the cast to eight bits wraps: one slot below would come out as cell 255.
std::uint8_t bag_cell_of(std::uint8_t inventory_slot) {
  return static_cast<std::uint8_t>(inventory_slot - hand::FIRST_BAG_SLOT);
}

// The event numbers the entry question names the two events by.
constexpr std::uint8_t SQUARE_EVENT = 0;
constexpr std::uint8_t CASTLE_EVENT = 1;

// The skill a plain "attack the target" click releases.
constexpr std::uint8_t TARGET_SKILL = 40;

// For calls that answer with a value their outcome has no room for: success becomes an empty
// expected and the error is copied across as it is. Used by the tile attack and the teleport
// below.
template <class T, class E>
std::expected<void, E> without_value(const std::expected<T, E>& result) {
  if (!result) return std::unexpected(result.error());
  return {};
}

}  // namespace

// Replies are awaited into named locals before an outcome is built from them: g++ 12 destroys an
// aggregate whose initializer holds a co_await twice.

asio::awaitable<outcome::Say> run(ClientHandle client, Say request) {
  outcome::Say done;
  // The slash stays in the line that goes to server_command. An empty line does not start with
  // one, so it takes the chat branch.
  if (request.line.starts_with('/')) {
    done.result = co_await client->server_command(std::move(request.line));
  } else {
    done.result = co_await client->chat(std::move(request.line));
  }
  co_return done;
}

asio::awaitable<outcome::Whisper> run(ClientHandle client, Whisper request) {
  // Target and line are passed without a move because the outcome repeats both. They are moved
  // into it on the next line, after the reply has come.
  auto said = co_await client->whisper(request.target, request.line);
  outcome::Whisper done{std::move(said), std::move(request.target), std::move(request.line)};
  co_return done;
}

asio::awaitable<outcome::MoveGate> run(ClientHandle client, MoveGate request, ClockHandle clock) {
  // move_gate already gives the finished outcome, so it is returned as it is, with no aggregate
  // built here.
  co_return co_await requests::move_gate(std::move(client), std::move(clock), request.x, request.y);
}

asio::awaitable<outcome::TalkToNpc> run(ClientHandle client, TalkToNpc request, ClockHandle clock) {
  // The result starts as NotReached, so the early return after a walk that gave up needs no
  // further assignment.
  outcome::TalkToNpc done{request.npc, {vocab::TalkResult::NotReached{}}};
  // The handle is copied here, not moved, since talk_to_npc needs it after the walk. The clock has
  // no later use and is moved.
  const bool gave_up = co_await requests::walk_near(client, std::move(clock), request.npc);
  if (gave_up) co_return done;
  auto answer = co_await client->talk_to_npc(request.npc);
  if (answer) {
    done.result = {vocab::TalkResult::Answered{std::move(*answer)}};
  } else {
    done.result = {vocab::TalkResult::Refused{answer.error()}};
  }
  co_return done;
}

// The entry windows name the inventory slot of the pass; the client counts bag cells from 0.
asio::awaitable<outcome::EnterCastle> run(ClientHandle client, EnterCastle request) {
  // Only the pass slot is converted; the castle number goes through unchanged.
  return one_call<outcome::EnterCastle>(std::move(client), &Client::enter_castle, request.castle,
                                        bag_cell_of(request.cloak_slot));
}

asio::awaitable<outcome::EnterSquare> run(ClientHandle client, EnterSquare request) {
  return one_call<outcome::EnterSquare>(std::move(client), &Client::enter_square, request.square,
                                        bag_cell_of(request.ticket_slot));
}

asio::awaitable<outcome::EventEntry> run(ClientHandle client, AskEventEntry request) {
  // A true castle flag asks about event 1, false about event 0. The same flag goes back in the
  // outcome, so its receiver can tell which event the answer belongs to.
  auto answer = co_await client->ask_event_entry(request.castle ? CASTLE_EVENT : SQUARE_EVENT, request.tier);
  outcome::EventEntry done{request.castle, std::move(answer)};
  co_return done;
}

asio::awaitable<outcome::PickUp> run(ClientHandle client, PickUp request, ClockHandle clock) {
  auto picked = co_await requests::pick_up(std::move(client), std::move(clock), request.item);
  outcome::PickUp done{std::move(picked)};
  co_return done;
}

asio::awaitable<outcome::Attack> run(ClientHandle client, AttackTarget) {
  // The outcome begins as a ClientStopped error, which is what a halt that returns false reports.
  // No skill is cast in that case.
  outcome::Attack done{std::unexpected(client::AttackError{client::AttackError::ClientStopped})};
  const bool halted = co_await requests::halt(*client);
  if (!halted) co_return done;
  // This call's result fits the outcome directly, so it needs no without_value, unlike the tile
  // attack below.
  done.result = co_await client->cast_area_skill(TARGET_SKILL);
  co_return done;
}

asio::awaitable<outcome::Attack> run(ClientHandle client, Attack request) {
  outcome::Attack done{std::unexpected(client::AttackError{client::AttackError::ClientStopped})};
  const bool halted = co_await requests::halt(*client);
  if (!halted) co_return done;
  // The halt is awaited to its end before the cast is sent. The value of a successful cast is
  // dropped and just success or the error is reported.
  auto cast = co_await client->cast_at_tile(request.x, request.y, request.skill);
  done.result = without_value(cast);
  co_return done;
}

asio::awaitable<outcome::Teleport> run(ClientHandle client, Teleport request) {
  // Same order as the attacks: stop walking first, then teleport. The preset error is a
  // TeleportError here, because the outcome carries that type.
  outcome::Teleport done{std::unexpected(client::TeleportError{client::TeleportError::ClientStopped})};
  const bool halted = co_await requests::halt(*client);
  if (!halted) co_return done;
  auto moved = co_await client->teleport(request.x, request.y);
  done.result = without_value(moved);
  co_return done;
}

}  // namespace ovrid_gui::app::action
