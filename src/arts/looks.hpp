#pragma once
// The registry of the user's own looks (pictures from the data folder's "arts" folder): monster
// and NPC looks by look name, item looks by item code. It is set once at start-up and only read
// afterwards; before it is set every query answers none.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "arts/look.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::arts {

using ovrid_client::proto::msg::ItemCode;

struct UserMobLook {
  Look look;
  std::optional<LookAttack> attack;  // none for a look that replaces an NPC look
  Look builtin;                      // the built-in look it replaces
};

// The looks view pictures and attack parts whose storage lives as long as the registry.
struct Looks {
  std::map<std::string, UserMobLook, std::less<>> mobs;
  std::map<ItemCode, Look> items;
};

// The registry, or none before it is set.
[[nodiscard]] const Looks* looks();
// Sets the registry once; a later call changes nothing and returns false.
bool set_looks(Looks registry);

// Loads the user pictures of the data folder. Until user pictures are read, this loads nothing,
// leaves the registry unset and writes no report.
void load_looks(const std::filesystem::path& data_dir);

// The user look of a look name.
[[nodiscard]] std::optional<Look> user_look(std::string_view name, const Looks* registry = looks());
// The attack of the user mob look whose rows these are.
[[nodiscard]] std::optional<LookAttack> user_look_attack(PictureRows rows, const Looks* registry = looks());
// The built-in look a user mob look replaces; any other look itself.
[[nodiscard]] Look builtin_of(const Look& look, const Looks* registry = looks());

}  // namespace ovrid_gui::arts
