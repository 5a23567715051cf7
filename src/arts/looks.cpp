/*
 * Keeps one process-wide registry in a slot that can be filled once, and answers lookups in it by
 * look name, item code or picture rows. The lookups return copies, and treat a null registry as
 * one without entries.
 */
#include "arts/looks.hpp"

#include <memory>

namespace ovrid_gui::arts {
namespace {

std::unique_ptr<const Looks>& registry_slot() {
  // Local to the function, so the slot is built on first use and does not depend on the order in
  // which source files initialise their statics.
  static std::unique_ptr<const Looks> slot;
  return slot;
}

// Scans the mobs one by one, because a caller that holds only rows has no name to look up.
const UserMobLook* user_mob_look_of(PictureRows rows, const Looks* registry) {
  if (registry == nullptr) return nullptr;
  for (const auto& [name, mob] : registry->mobs) {
    if (same_rows(mob.look.rows, rows)) return &mob;
  }
  return nullptr;
}

}  // namespace

const Looks* looks() { return registry_slot().get(); }

bool set_looks(Looks registry) {
  // A filled slot is not replaced, so a pointer from looks() stays good until statics are
  // destroyed.
  if (registry_slot()) return false;
  registry_slot() = std::make_unique<const Looks>(std::move(registry));
  return true;
}

std::optional<Look> user_look(std::string_view name, const Looks* registry) {
  if (registry == nullptr) return std::nullopt;
  const auto found = registry->mobs.find(name);
  if (found == registry->mobs.end()) return std::nullopt;
  return found->second.look;
}

std::optional<Look> user_item_look(ItemCode code, const Looks* registry) {
  if (registry == nullptr) return std::nullopt;
  const auto found = registry->items.find(code);
  if (found == registry->items.end()) return std::nullopt;
  return found->second;
}

std::optional<LookAttack> user_look_attack(PictureRows rows, const Looks* registry) {
  const UserMobLook* mob = user_mob_look_of(rows, registry);
  return mob != nullptr ? mob->attack : std::nullopt;
}

Look builtin_of(const Look& look, const Looks* registry) {
  const UserMobLook* mob = user_mob_look_of(look.rows, registry);
  return mob != nullptr ? mob->builtin : look;
}

}  // namespace ovrid_gui::arts
