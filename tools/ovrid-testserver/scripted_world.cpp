/*
 * Keeps at most one world alive, for the character that is in it, and turns the client's requests
 * into the frames that answer them. A frame is first decoded, then its request is dispatched by
 * type to a handler that works on the world. Ground items and the next item number are held
 * outside the world between entries.
 */
#include "scripted_world.hpp"

#include <type_traits>
#include <variant>

#include "party_messages.hpp"
#include "view_messages.hpp"
#include "world/handlers.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;

// The requests the character room answers; they never reach the world.
template <class R>
constexpr bool room_request =
    std::is_same_v<R, in::Keepalive> || std::is_same_v<R, in::CharacterListRequest> ||
    std::is_same_v<R, in::CreateCharacter> || std::is_same_v<R, in::DeleteCharacter> ||
    std::is_same_v<R, in::EnterWorld> || std::is_same_v<R, in::LeaveToCharacterList> || std::is_same_v<R, in::Logout> ||
    std::is_same_v<R, in::UpdateQuery> || std::is_same_v<R, in::UpdateChunkRequest>;

}  // namespace

// The world stores a pointer to the hero, so the hero must not move or go away before leave().
Frames ScriptedWorld::enter(Hero& hero, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  // Must come before the ground is taken below: re-entering without a leave first saves the old
  // world's items, which then lie in the new one.
  leave();
  world_.emplace();
  World& world = *world_;
  world.account = &account_;
  world.hero = &hero;
  world.map = world.entry_map = map;
  world.x = world.entry_x = x;
  world.y = world.entry_y = y;
  world.ground = std::move(ground_);
  world.next_item = next_item_;
  const auto items = hero.inventory.list();
  Frames frames{script::inventory_list(items), view::skill_list(hero.skills)};
  for (auto& frame : enter_town(world)) frames.push_back(std::move(frame));
  if (trade_asker_) {
    world.asked.trade = trade_asker_;
    frames.push_back(script::party::trade_asked(*trade_asker_));
  }
  return frames;
}

Frames ScriptedWorld::answer(const ovrid_client::test::incoming::Request& request) {
  if (!world_) return {};
  World& world = *world_;
  Frames frames = std::visit(
      [&](const auto& asked) -> Frames {
        // Decided at compile time, so the room's request types need no `on` overload.
        if constexpr (room_request<std::decay_t<decltype(asked)>>) {
          return {};
        } else {
          return on(world, asked);
        }
      },
      request);
  // Runs after every request, room requests included, and its frames follow the direct answer.
  for (auto& frame : pace(world)) frames.push_back(std::move(frame));
  return frames;
}

Frames ScriptedWorld::answer(const ovrid_client::test::ClientFrame& frame) {
  const auto request = in::read(frame);
  return request ? answer(*request) : Frames{};
}

// What lies on the ground stays for the next entry.
void ScriptedWorld::leave() {
  if (!world_) return;
  ground_ = std::move(world_->ground);
  next_item_ = world_->next_item;
  world_.reset();
}

}  // namespace ovrid_testserver
