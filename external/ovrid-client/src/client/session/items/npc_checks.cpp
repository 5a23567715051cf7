/*
 * Decides from state already held in memory whether a request is worth sending, and changes
 * nothing itself. The talk check reports its first failing rule as an error, while the item and
 * zen checks answer yes or no. The last two functions serve the item moves: one turns the open
 * mixing window into its place number, the other finds the record to move.
 */
#include "session/items/npc_checks.hpp"

#include <algorithm>
#include <array>

namespace ovrid_client::client {
namespace {

// An NPC further than this (in tiles, the larger of the x and y distances) does not hear us.
constexpr unsigned MAX_TALK_DISTANCE = 3;
constexpr std::uint32_t MAX_WAREHOUSE_ZEN_MOVE = 99'999'999;
constexpr std::uint64_t ZEN_CAP = 2'120'000'000;

constexpr std::uint8_t JEWEL_GROUP = 14;
constexpr std::array<std::uint8_t, 5> MIX_JEWELS{13, 14, 16, 22, 53};
constexpr std::array<proto::msg::ItemCode, 2> MIX_ITEMS{{{13, 31}, {12, 15}}};

// The larger value comes first because a negative difference would turn into a huge unsigned
// distance.
unsigned distance(std::uint8_t a, std::uint8_t b) { return a > b ? a - b : b - a; }

}  // namespace

std::expected<void, NpcError> check_npc_talk(const SessionState::InWorld& in_world, ObjectId npc) {
  const world::World& world = *in_world.world;
  if (!world.own.alive) return std::unexpected(NpcError::Dead);
  if (in_world.pending.npc_window_busy()) return std::unexpected(NpcError::RequestPending);
  const world::Monster* monster = world.monster(npc);
  if (monster == nullptr) {
    if (world.player(npc) != nullptr) return std::unexpected(NpcError::NotAnNpc);
    return std::unexpected(NpcError::NoSuchNpc);
  }
  if (!monster->is_npc) return std::unexpected(NpcError::NotAnNpc);
  // With us at (100, 100), an NPC at (103, 97) is near, and one at (104, 100) is too far.
  const bool near = monster->map == world.own.map && distance(monster->x, world.own.x) <= MAX_TALK_DISTANCE &&
                    distance(monster->y, world.own.y) <= MAX_TALK_DISTANCE;
  if (!near) return std::unexpected(NpcError::TooFar);
  return {};
}

bool is_mix_material(const proto::msg::ItemRecord& item) {
  if (std::ranges::find(MIX_ITEMS, item.code()) != MIX_ITEMS.end()) return true;
  return item.group == JEWEL_GROUP && std::ranges::find(MIX_JEWELS, item.index) != MIX_JEWELS.end();
}

// The sum is taken in 64 bits so that it cannot wrap below the cap. A destination of 2,119,999,999
// already refuses an amount of 1.
bool warehouse_zen_refused(std::uint32_t amount, std::uint32_t source, std::uint32_t destination) {
  return amount == 0 || amount > MAX_WAREHOUSE_ZEN_MOVE || amount > source ||
         std::uint64_t{destination} + amount >= ZEN_CAP;
}

std::uint8_t mix_box_place(std::uint8_t mix_kind) {
  if (mix_kind == world::CHAOS_MACHINE_MIX) return PLACE_CHAOS_MACHINE;
  return static_cast<std::uint8_t>(mix_kind + PLACE_FIRST_HARMONY);
}

// The pointer leads into `list`, so it must not be kept across a change to that list.
const proto::msg::ItemRecord* record_at(const world::ItemList& list, std::uint8_t slot) {
  const auto found = std::ranges::find(list, slot, &proto::msg::ItemRecord::slot);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace ovrid_client::client
