#pragma once
// The registry of the user's own looks (pictures from the data folder's "arts" folder): monster
// and NPC looks by look name, item looks by item code. It is set once at start-up and only read
// afterwards; before it is set every query answers none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arts/look/look.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::arts {

using ovrid_client::proto::msg::ItemCode;

struct UserMobLook {
  Look look;
  std::optional<LookAttack> attack;  // none for a look that replaces an NPC look
  Look builtin;                      // the built-in look it replaces
};

struct LookNameHash {
  using is_transparent = void;
  [[nodiscard]] std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The looks view pictures and attack parts that `storage` keeps, so a copy of the registry stays
// whole.
struct Looks {
  std::unordered_map<std::string, UserMobLook, LookNameHash, std::equal_to<>> mobs;
  std::unordered_map<ItemCode, Look> items;
  std::vector<std::shared_ptr<const void>> storage;
};

// The registry, or none before it is set.
[[nodiscard]] const Looks* looks();
// Sets the registry once; a later call changes nothing and returns false.
bool set_looks(Looks registry);

// The user look of a look name.
[[nodiscard]] std::optional<Look> user_look(std::string_view name, const Looks* registry = looks());
// The user look of an item.
[[nodiscard]] std::optional<Look> user_item_look(ItemCode code, const Looks* registry = looks());
// The attack of the user mob look whose rows these are.
[[nodiscard]] std::optional<LookAttack> user_look_attack(PictureRows rows, const Looks* registry = looks());
// The built-in look a user mob look replaces; any other look itself.
[[nodiscard]] Look builtin_of(const Look& look, const Looks* registry = looks());

}  // namespace ovrid_gui::arts
