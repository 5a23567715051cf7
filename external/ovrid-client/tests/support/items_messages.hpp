#pragma once
// Server messages of the items and NPC windows part, for the scripted server: NPCs and monsters in
// view, the inventory, the NPC windows' lists and answers, and the results of buying, selling,
// repairing, mixing, moving and using items.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "server_messages.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test::script {

// The view's monsters and stat answer serve here too.
using view::monsters_in_view;
using view::MonsterSpec;
using view::point_added;

// The seven wire bytes of an item; harmony is I6, the option bits beside the level (I1) and the
// excellent options (I3) are kept as they travel.
struct ItemSpec {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;
  std::uint8_t durability = 20;
  std::uint8_t harmony = 0;
  std::uint8_t options = 0;
  std::uint8_t excellent = 0;

  [[nodiscard]] proto::msg::ItemBytes bytes() const;
  // The record the client decodes from these bytes in `slot`.
  [[nodiscard]] proto::msg::ItemRecord record(std::uint8_t slot) const;
  // The item as the client sends it back.
  [[nodiscard]] static ItemSpec of(const proto::msg::ItemBytes& bytes);
  friend bool operator==(const ItemSpec&, const ItemSpec&) = default;
};

struct SlotItem {
  std::uint8_t slot = 0;
  ItemSpec item;
};

// On the ground: an item, or money when `money` is set; `new_drop` sets the id's flag bit.
struct GroundSpec {
  ObjectId id = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  bool new_drop = false;
  ItemSpec item{};
  std::optional<std::uint32_t> money{};
};

// A class of the NPC list (a warehouse keeper) and one of a plain monster.
inline constexpr std::uint16_t NPC_CLASS = 240;
inline constexpr std::uint16_t MONSTER_CLASS = 3;

[[nodiscard]] ServerFrame ground_items_in_view(std::span<const GroundSpec> items);
[[nodiscard]] ServerFrame ground_items_gone(std::span<const ObjectId> ids);
[[nodiscard]] ServerFrame inventory_list(std::span<const SlotItem> items);
// `list_kind`: 0 a shop, 2 the warehouse, 3 the chaos machine box, 5 the trainer box.
[[nodiscard]] ServerFrame npc_item_list(std::uint8_t list_kind, std::span<const SlotItem> items);
[[nodiscard]] ServerFrame npc_answer(std::uint8_t window_kind);
// `kind` 0..2, the harmony windows.
[[nodiscard]] ServerFrame npc_event_answer(std::uint8_t kind);
[[nodiscard]] ServerFrame npc_talk_text(std::uint16_t number);
[[nodiscard]] ServerFrame mix_result(std::uint8_t code, std::optional<ItemSpec> item);
// No item: refused.
[[nodiscard]] ServerFrame buy_result(std::optional<SlotItem> bought);
// No zen: refused.
[[nodiscard]] ServerFrame sell_result(std::optional<std::uint32_t> zen);
[[nodiscard]] ServerFrame repair_result(std::uint32_t zen);
[[nodiscard]] ServerFrame warehouse_zen_result(std::uint32_t warehouse_zen, std::uint32_t zen);
[[nodiscard]] ServerFrame item_move_result(std::uint8_t box, std::uint8_t slot);
[[nodiscard]] ServerFrame item_removed(std::uint8_t slot);
// The item now in an inventory slot, as a jewel left it.
[[nodiscard]] ServerFrame item_changed(const SlotItem& item);
// A picked-up item in the inventory slot it went to.
[[nodiscard]] ServerFrame picked_up(const SlotItem& item);
[[nodiscard]] ServerFrame durability_changed(std::uint8_t slot, std::uint8_t durability);

}  // namespace ovrid_client::test::script
