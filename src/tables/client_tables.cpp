/*
 * Builds the item, monster and weapon-speed tables from data built into the program and puts them
 * into the client configuration. The set is made once, on first use, and the NPC names and the
 * configuration are both served from it. The two problem checks stand apart from that set: they
 * only turn an item data error into a line of text.
 */
#include "tables/client_tables.hpp"

#include "items/built_in_data.hpp"
#include "items/item_table.hpp"
#include "items/item_values.hpp"

namespace ovrid_gui::embedded {
[[nodiscard]] std::span<const unsigned char> monster_text();
[[nodiscard]] std::span<const unsigned char> npc_text();
}  // namespace ovrid_gui::embedded

namespace ovrid_gui::tables {

namespace {

namespace data = ovrid_client::data;

std::string monster_and_npc_text() {
  std::string text(embedded::as_text(embedded::monster_text()));
  // The line break keeps the last monster line and the first NPC line apart should the first text
  // not end in one.
  text += '\n';
  text += embedded::as_text(embedded::npc_text());
  return text;
}

std::string refusal_line(items::ItemDataError error) {
  return "the built-in item data is refused: " + std::string(items::error_text(error));
}

}  // namespace

const ClientTables& built_in_client_tables() {
  // A function's static is initialised once even when several threads arrive together; the others
  // wait for it.
  static const ClientTables tables{
      std::make_shared<const data::ItemAttrs>(data::parse_item_attrs(embedded::as_text(embedded::item_attrs_text()))),
      std::make_shared<const data::MonsterTable>(data::parse_monster_table(monster_and_npc_text())),
      std::make_shared<const ovrid_client::world::WeaponSpeeds>(items::ItemTable::weapon_speeds()),
  };
  return tables;
}

std::string_view npc_name(std::uint16_t npc_class) {
  if (!data::is_npc_class(npc_class)) return {};
  const data::MonsterInfo* info = built_in_client_tables().monster_table->find(npc_class);
  // An NPC class that the table lacks also gives an empty name. The view points at text kept by
  // the static table, so it stays valid after the return.
  return info ? std::string_view{info->name} : std::string_view{};
}

void hand_over(ovrid_client::client::ClientConfig& config) {
  const ClientTables& tables = built_in_client_tables();
  config.item_attrs = tables.item_attrs;
  config.monster_table = tables.monster_table;
  config.weapon_speeds = tables.weapon_speeds;
}

// The results are dropped on purpose: the calls matter for the building they set off.
void load_built_in_tables() {
  (void)built_in_client_tables();
  (void)items::built_in_item_values();
}

std::optional<std::string> item_data_problem(std::span<const unsigned char> stored) {
  // The decoded table is thrown away on return; only whether decoding succeeded counts.
  const auto table = items::ItemTable::decode(stored);
  if (!table) return refusal_line(table.error());
  return std::nullopt;
}

std::optional<std::string> built_in_data_problem() {
  if (const auto error = items::ItemTable::built_in_error()) return refusal_line(*error);
  return std::nullopt;
}

}  // namespace ovrid_gui::tables
