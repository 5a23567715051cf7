#pragma once
// What one client event is applied with: the frame's snapshot and instant, the item names, the
// random choices of sounds and the monsters' looks. The owners' handlers read it; none keeps it.

#include <cstdint>
#include <functional>
#include <optional>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "sound/random.hpp"
#include "vocab/instant.hpp"

namespace ovrid_gui::vocab {

// A monster's look as the attacks need it: none without a look; else whether it shoots.
using MonsterLookShoots = std::function<std::optional<bool>(std::uint16_t monster_class)>;

struct EventContext {
  const ovrid_client::client::ClientState& snapshot;
  const ovrid_client::data::ItemAttrs* item_attrs = nullptr;  // item names; none: no names
  Instant now;
  sound::RandomSource& random;
  MonsterLookShoots monster_look;
};

}  // namespace ovrid_gui::vocab
