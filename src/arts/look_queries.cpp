#include "arts/look_queries.hpp"

#include "arts/builtin_looks.hpp"
#include "tables/castle_objects.hpp"

namespace ovrid_gui::arts {

std::optional<LookAttack> look_attack(PictureRows rows, const Looks* registry) {
  for (const LookAttackEntry& entry : LOOK_ATTACKS) {
    if (same_rows(entry.look.rows, rows)) return entry.attack;
  }
  return user_look_attack(rows, registry);
}

bool has_look_attack(const Look& look, const Looks* registry) { return look_attack(look.rows, registry).has_value(); }

bool look_shoots(const Look& look, const Looks* registry) {
  const std::optional<LookAttack> attack = look_attack(builtin_of(look, registry).rows, registry);
  return attack && attack->kind == AttackKind::Shoot;
}

std::optional<Look> class_look(std::uint16_t monster_class, const Looks* registry) {
  std::optional<std::string_view> name;
  if (const std::uint8_t kind = castle::object_kind(monster_class); kind < CASTLE_LOOK_NAMES.size()) {
    name = CASTLE_LOOK_NAMES[kind];
  } else if (const MobLookRow* row = mob_look_row(monster_class)) {
    name = row->name;
  }
  if (!name) return std::nullopt;
  if (auto user = user_look(*name, registry)) return user;
  return builtin_look(*name);
}

std::optional<bool> monster_look_shoots(std::uint16_t monster_class) {
  const auto look = class_look(monster_class);
  if (!look) return std::nullopt;
  return look_shoots(*look);
}

}  // namespace ovrid_gui::arts
