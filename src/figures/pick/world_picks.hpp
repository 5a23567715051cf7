#pragma once
// The NPC a click opens a window at: the service NPCs, classed as the NPC windows class them.

#include <optional>

#include "vocab/npc_windows.hpp"
#include "figures/pick/picking.hpp"

namespace ovrid_gui::figures::pick {

using vocab::NpcKind;
using vocab::npc_kind_of_class;

struct ServiceNpcHit {
  ovrid_client::ObjectId npc = 0;
  NpcKind kind;
  friend bool operator==(const ServiceNpcHit&, const ServiceNpcHit&) = default;
};

// The first service NPC listed whose 16-point figure holds the pointer.
[[nodiscard]] std::optional<ServiceNpcHit> hit_service_npc(const figures::pick::PickView& view, paint::Point pointer);

}  // namespace ovrid_gui::figures::pick
