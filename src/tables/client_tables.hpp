#pragma once
// The built-in game tables: what the client library is handed at every login (item attributes,
// monsters and weapon speeds) and the start-up check of the embedded item data.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ovrid_client/client/config.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/data/monster_table.hpp"
#include "ovrid_client/world/swing_timing.hpp"

namespace ovrid_gui::tables {

struct ClientTables {
  std::shared_ptr<const ovrid_client::data::ItemAttrs> item_attrs;
  std::shared_ptr<const ovrid_client::data::MonsterTable> monster_table;
  std::shared_ptr<const ovrid_client::world::WeaponSpeeds> weapon_speeds;
};

// Parsed from the embedded texts and the item table on the first call, from any thread; shared by
// every login.
[[nodiscard]] const ClientTables& built_in_client_tables();

// The name of an NPC class in the built-in table, as the world labels it and its windows call it;
// empty for a class that is not an NPC.
[[nodiscard]] std::string_view npc_name(std::uint16_t npc_class);

// Puts the built-in tables into a client configuration, so the client reads none from the data
// folder.
void hand_over(ovrid_client::client::ClientConfig& config);

// Builds every built-in table now, so a login does not wait for them.
void load_built_in_tables();

// Why stored item data cannot be used, as the line start-up prints; none when it can.
[[nodiscard]] std::optional<std::string> item_data_problem(std::span<const unsigned char> stored);
// The same for the embedded item data, which the item table is built from.
[[nodiscard]] std::optional<std::string> built_in_data_problem();

}  // namespace ovrid_gui::tables
