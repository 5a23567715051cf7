// The pet step after each frame in the world.

#include <map>
#include <utility>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {
namespace {

using PetKey = std::pair<std::uint8_t, std::uint8_t>;

constexpr std::uint8_t PET_GROUP = 13;
constexpr std::uint8_t PET_INDEX = 5;
// First half of a PetKey, so that equal slot numbers don't collide: slot 20 is (0, 20) in the
// inventory and (1, 20) in the warehouse. The same byte goes into the info request.
constexpr std::uint8_t IN_INVENTORY = 0;
constexpr std::uint8_t IN_WAREHOUSE = 1;
constexpr std::size_t DURABILITY_BYTE = 2;

bool is_pet(const proto::msg::ItemRecord& item) { return item.group == PET_GROUP && item.index == PET_INDEX; }

// Worn pets lose durability all the time; only another item counts as a change.
bool same_pet(const proto::msg::ItemRecord& stored, const proto::msg::ItemRecord& current) {
  for (std::size_t i = 0; i < stored.raw.size(); ++i) {
    if (i != DURABILITY_BYTE && stored.raw[i] != current.raw[i]) return false;
  }
  return true;
}

}  // namespace

// Brings world.pets in line with the pets now in the inventory and in an open warehouse. Closing
// the warehouse therefore drops its pets, and reopening it asks for them again. Must run in the
// world, as in_world() is not tested.
asio::awaitable<Step> Session::run_pet_step() {
  world::World& world = *in_world()->world;
  std::map<PetKey, proto::msg::ItemRecord> current;
  for (const auto& [slot, item] : world.inventory) {
    if (is_pet(item)) current.emplace(PetKey{IN_INVENTORY, slot}, item);
  }
  if (world.windows.warehouse) {
    for (const auto& item : world.windows.warehouse->items) {
      if (is_pet(item)) current.emplace(PetKey{IN_WAREHOUSE, item.slot}, item);
    }
  }

  bool removed = false;
  for (auto entry = world.pets.begin(); entry != world.pets.end();) {
    const auto found = current.find(entry->first);
    // Another pet in the same slot is erased here too. The next loop then finds its key free and
    // adds it as new, with a fresh info request.
    if (found == current.end() || !same_pet(entry->second.item, found->second)) {
      entry = world.pets.erase(entry);
      removed = true;
    } else {
      ++entry;
    }
  }
  std::vector<PetKey> added;
  for (const auto& [key, item] : current) {
    if (world.pets.contains(key)) continue;
    world.pets.emplace(key, world::PetEntry{item, std::nullopt});
    added.push_back(key);
  }
  if (removed) publish_snapshot();
  // All entries are in place before the first write suspends this step. A write that ends the
  // session skips the remaining requests.
  for (const PetKey& key : added) {
    auto body = proto::msg::build_pet_info_request(key.first, key.second);
    if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  }
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
