// The item and status panels open side by side over made-up contents, drawn by their own painters
// from items laid out by the item rules.
//
//   "open_panels": {"set": "trade" | "boxes", "pointer": [x, y], "hold": false}
//     trade: the inventory, a shop, the trade window, the character panel and the party panel
//     boxes: the inventory, the warehouse, the goblin's box, the trainer and a gem house
//     pointer: shows the tooltip of the item under it; in the boxes set with "hold", the last bag
//              item is carried there instead, over its landing marks

#include <array>
#include <string>

#include "../scene_file.hpp"
#include "character/character_panel.hpp"
#include "hand/drop_target.hpp"
#include "hand/item_layout.hpp"
#include "hand/occupancy.hpp"
#include "items/item_values.hpp"
#include "mix/evaluate.hpp"
#include "tables/client_tables.hpp"
#include "trade/trade_side.hpp"
#include "warehouse/warehouse_panel.hpp"
#include "panels/item_panels/held_item_painter.hpp"
#include "panels/item_panels/inventory_panel.hpp"
#include "panels/item_panels/npc_box_panels.hpp"
#include "panels/item_tooltip.hpp"
#include "panels/panel_items.hpp"
#include "panels/party_panel.hpp"
#include "panels/tooltip_painter.hpp"

namespace ovrid_gui::scene {
namespace {

using hand::ContainerKind;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemRecord;
using paint::Point;
using paint::Rect;

// The enumerators follow the order of the names given to choice_or in read_open_panels, whose
// index is cast straight to this type: "trade" is 0 and "boxes" is 1. Changing the order in one
// place alone would swap the two sets.
enum class PanelSet : std::uint8_t { Trade, Boxes };

// A short form of an item for brace lists. Trailing fields may be left out, but a later one needs
// all before it spelled out: {14, 3, 0, 0, 0, 12} writes three zeros to reach durability 12.
struct Spec {
  std::uint8_t group, index, level = 0, options = 0, excellent = 0, durability = 255;
};

// The options byte goes into raw[1] and the excellent bits into raw[3], while level and durability
// have fields of their own. The slot comes separately, since the same Spec can stand in any
// container.
ItemRecord record(const Spec& spec, std::uint8_t slot = 0) {
  ItemRecord item;
  item.slot = slot;
  item.group = spec.group;
  item.index = spec.index;
  item.level = spec.level;
  item.durability = spec.durability;
  item.raw[1] = spec.options;
  item.raw[3] = spec.excellent;
  return item;
}

const ovrid_client::data::ItemAttrs& attrs() { return *tables::built_in_client_tables().item_attrs; }

// Places the items in list order, each in the free slot found for its size among those already
// there, so moving an entry can shift the ones after it. An item that finds no room is left out
// without a message.
void fill_bag(ovrid_client::world::Inventory& inventory, std::initializer_list<Spec> specs) {
  for (const Spec& spec : specs) {
    const auto size = hand::cells_of(attrs(), {spec.group, spec.index});
    if (const auto slot = hand::find_free_bag_slot(inventory, size.width, size.height, attrs())) {
      // The slot is written twice, as the key and inside the record, and the two must agree. The
      // entry also takes up its cells before the search for the next item runs.
      inventory[*slot] = record(spec, *slot);
    }
  }
}

// Builds the same character, worn items, bag and party on every call. Worn items are written
// straight to their slots, with 9 left empty, while the bag items go through the free slot search.
ClientState made_up_world() {
  ClientState snapshot;
  // Both painting functions dereference own_character without a check, so it has to be filled
  // here.
  auto& own = snapshot.own_character.emplace();
  own.name = "青岚";
  own.class_byte = 48;
  own.level = 152;
  own.experience = 31234567;
  own.free_points = 12;
  own.strength = 420;
  own.agility = 180;
  own.vitality = 160;
  own.energy = 60;
  own.hp = 1480;
  own.max_hp = 1820;
  own.mp = 210;
  own.max_mp = 260;
  own.zen = 12345678;
  own.speeds = ovrid_client::world::AttackSpeeds{86, 40};
  auto& inventory = snapshot.inventory.edit();
  // Read by position, this is group 0, index 3, level 9, options 0x85 and excellent bits 0x06.
  inventory[0] = record({0, 3, 9, 0x85, 0x06});  // right hand: +9 with skill, luck and options
  inventory[1] = record({6, 1, 5, 0x01});
  inventory[2] = record({7, 1, 7});
  inventory[3] = record({8, 1, 7, 0x02, 0x20});
  inventory[4] = record({9, 1, 6});
  inventory[5] = record({10, 1, 6});
  inventory[6] = record({11, 1, 6});
  inventory[7] = record({12, 0, 2, 0x03});
  inventory[8] = record({13, 0});
  inventory[10] = record({13, 8, 0, 0, 0x01});
  // Durability is given only where the default of 255 does not suit: 12 for {14, 3}, 3 for {14, 1}
  // and 0 for {13, 5}.
  fill_bag(inventory, {{0, 2, 4}, {4, 0, 3, 0x04}, {5, 1, 11, 0x83, 0x11}, {14, 13}, {14, 14}, {14, 16}, {14, 22},
                       {14, 3, 0, 0, 0, 12}, {14, 1, 0, 0, 0, 3}, {13, 5, 0, 0, 0, 0}, {6, 0, 10}, {10, 0, 2}});
  // The first member repeats the name, 1480 and 1820 of the own character above, so that the party
  // and character panels agree. The other three have zeros in those two places.
  snapshot.party = {{"青岚", 0, 130, 128, 1480, 1820, 8},
                    {"白云", 0, 131, 126, 0, 0, 10},
                    {"墨竹", 3, 52, 44, 0, 0, 4},
                    {"秋水", 14, 90, 100, 0, 0, 0}};
  return snapshot;
}

// Five columns, each 240 points wide with 10 between them: 10 to 250, 260 to 500, and so on up to
// 1250. A narrower screen cuts off the party panel.
struct TradeSet {
  Rect inventory{10, 10, 250, 560};
  Rect shop{260, 10, 500, 560};
  Rect trade{510, 10, 750, 560};
  Rect character{760, 10, 1000, 560};
  Rect party{1010, 10, 1250, 560};
};

// The same five columns as TradeSet, but the goblin, trainer and gem panels end higher, at 420,
// 480 and 420.
struct BoxSet {
  Rect inventory{10, 10, 250, 560};
  Rect warehouse{260, 10, 500, 560};
  Rect goblin{510, 10, 750, 420};
  Rect trainer{760, 10, 1000, 480};
  Rect gem{1010, 10, 1250, 420};
};

// Lays the goods out by hand on a grid 8 cells wide, where a slot is row * 8 + column. The widths
// come from the item table, so a change there moves the goods.
std::vector<ItemRecord> shop_goods() {
  std::vector<ItemRecord> goods;
  const std::array<Spec, 10> specs{{{0, 0}, {0, 1}, {0, 2}, {4, 0}, {4, 8}, {6, 0}, {14, 1}, {14, 2}, {14, 3}, {14, 0}}};
  std::uint8_t slot = 0;
  for (const Spec& spec : specs) {
    goods.push_back(record(spec, slot));
    const auto size = hand::cells_of(attrs(), {spec.group, spec.index});
    slot = static_cast<std::uint8_t>(slot + size.width);
    // The wrap test uses the width of the item just placed. With width 2, slot 6 stays, as 6 + 2
    // is 8, while slot 7 jumps to (0 + 4) * 8 = 32. Going down four rows leaves room for goods
    // four cells high. After a group 14 item the jump is unconditional, so the next item starts a
    // new row.
    if (slot % 8 + size.width > 8 || spec.group == 14) slot = static_cast<std::uint8_t>((slot / 8 + 4) * 8);
  }
  return goods;
}

void paint_held(paint::Painter& painter, const ClientState& snapshot, const Rect& inventory_rect,
                const hand::HeldItem& held, Point pointer) {
  // Only the inventory and the pointer are filled in. The other members keep their defaults, among
  // them quick_slots, which the mark painter still receives.
  hand::DropLayout layout;
  layout.inventory = {true, inventory_rect};
  layout.pointer = pointer;
  panels::item_panels::paint_drop_marks(painter, hand::drop_target(layout, snapshot, held, attrs(), nullptr), layout.quick_slots);
  // Painted after the marks, so the carried item lies over them.
  panels::item_panels::paint_held_item(painter, held, pointer, attrs());
}

// Draws nothing without a pointer or when no item lies under it. The placed list has to be the one
// the panels were painted from, or the tooltip would describe a different item than the one seen
// there.
void paint_hover_tooltip(paint::Painter& painter, const ClientState& snapshot,
                         std::span<const hand::PlacedItem> placed, panels::Pointer pointer, const Rect& screen) {
  if (!pointer) return;
  if (const hand::PlacedItem* under = hand::find_at({placed}, *pointer)) {
    panels::paint_tooltip(painter, *pointer, screen, panels::placed_item_tooltip(snapshot, *under, attrs()));
  }
}

void paint_trade_set(paint::Painter& painter, const ClientState& snapshot, panels::Pointer pointer,
                     const Rect& screen) {
  const TradeSet at;
  const auto& own = *snapshot.own_character;
  const auto inventory = hand::inventory_items({at.inventory.left, at.inventory.top}, snapshot.inventory, attrs());
  panels::item_panels::paint_inventory(painter, at.inventory, own.class_byte, inventory, own.zen, attrs(), pointer);

  const auto goods = shop_goods();
  const auto shop = hand::grid_items({at.shop.left, at.shop.top}, ContainerKind::Shop, goods, attrs());
  panels::paint_panel_frame(painter, at.shop, "武器商人 汉斯", pointer);
  // This takes the grid's corner, 8 right of and 38 below the panel's, while grid_items above
  // takes the panel's own corner. The goods sit in the cells only while both use the same inset.
  panels::paint_item_grid(painter, at.shop.left + 8, at.shop.top + 38, 8, 15);
  panels::paint_items(painter, shop, attrs());

  panels::paint_panel_frame(painter, at.trade, "交易", pointer);
  const std::vector<std::pair<std::uint8_t, ItemRecord>> theirs{{0, record({7, 0, 3})}, {2, record({14, 13})},
                                                                {3, record({14, 14})}};
  const std::vector<std::pair<std::uint8_t, ItemRecord>> ours{{0, record({0, 1, 5})}};
  // Both offers are laid out from the panel's corner, and the ContainerKind tells the two sides
  // apart. paint_side instead gets the top of each side, 58 and 230 below the panel's top.
  const Point trade_top{at.trade.left, at.trade.top};
  const trade::SideContext context{at.trade, attrs()};
  trade::paint_side(painter, context, at.trade.left + 8, at.trade.top + 58, trade::partner_header("白云", 85), true,
                    hand::offer_items(trade_top, ContainerKind::PartnerTrade, theirs, attrs()), 500000);
  trade::paint_side(painter, context, at.trade.left + 8, at.trade.top + 230, trade::OWN_HEADER, false,
                    hand::offer_items(trade_top, ContainerKind::OwnTrade, ours, attrs()), 0);
  // For the 240 wide panel this is (240 - 56) / 2 = 92. The left button spans 40 to 132 and the
  // right one 140 to 232, so the 56 is the 40 on the left, the gap of 8 and the 8 on the right.
  const float w = (at.trade.width() - 56) / 2;
  panels::paint_button(painter, {at.trade.left + 40, at.trade.bottom - 32, at.trade.left + 40 + w, at.trade.bottom - 8},
                       "金币", 14, pointer);
  panels::paint_action_button(painter, {at.trade.right - 8 - w, at.trade.bottom - 32, at.trade.right - 8,
                                        at.trade.bottom - 8}, "确认", true, pointer);

  character::paint_panel(painter, at.character, own, false, pointer);
  panels::paint_party(painter, at.party, panels::party_rows(snapshot), pointer);

  // Holds the inventory and the shop goods only, so the offers in the trade window show no
  // tooltip. It is painted last to lie over all five panels.
  std::vector<hand::PlacedItem> hoverable = inventory;
  hoverable.insert(hoverable.end(), shop.begin(), shop.end());
  paint_hover_tooltip(painter, snapshot, hoverable, pointer, screen);
}

// Takes the snapshot by value because a carried item is removed from it, and the caller's is
// const.
void paint_box_set(paint::Painter& painter, ClientState snapshot, panels::Pointer pointer, bool hold,
                   const Rect& screen) {
  const BoxSet at;
  const auto& own = *snapshot.own_character;
  std::optional<hand::HeldItem> held;
  // Carrying needs both "hold" and a pointer. With "hold" alone nothing is taken out of the bag.
  if (hold && pointer) {
    // The last entry is the one with the highest slot, which need not be the last one listed in
    // made_up_world, as a small item may fill an earlier gap. Both names refer into the entry, so
    // HeldItem is filled before the erase.
    const auto& [slot, item] = *snapshot.inventory.rbegin();
    held = hand::HeldItem{ContainerKind::Inventory, slot, item, hand::cells_of(attrs(), item.code())};
    snapshot.inventory.erase(slot);  // the held item's own cells are free
  }
  const auto inventory = hand::inventory_items({at.inventory.left, at.inventory.top}, snapshot.inventory, attrs());
  panels::item_panels::paint_inventory(painter, at.inventory, own.class_byte, inventory, own.zen, attrs(), pointer);

  std::vector<ItemRecord> stored;
  const std::array<Spec, 6> specs{{{8, 0, 3}, {9, 0, 3}, {0, 3, 7, 0x01}, {14, 13}, {14, 13}, {12, 1, 1}}};
  const std::array<std::uint8_t, 6> slots{0, 2, 4, 6, 7, 40};
  // The two arrays run in parallel: specs[2], the level 7 item, goes to slot 4. An entry added to
  // one needs its partner in the other.
  for (std::size_t i = 0; i < specs.size(); ++i) stored.push_back(record(specs[i], slots[i]));
  warehouse::paint_panel(painter, at.warehouse, warehouse::layout_items({at.warehouse.left, at.warehouse.top}, stored,
                                                                        attrs()),
                         8800000, attrs(), pointer);

  // A +9 item with a chaos jewel, a bless and a soul: the +10 recipe; the trainer's box holds the
  // claw's revive; the evolution house a +7 armour.
  const std::vector<ItemRecord> box{record({0, 2, 9}, 0), record({12, 15}, 2), record({14, 13}, 3),
                                    record({14, 14}, 4)};
  const std::vector<ItemRecord> souls{record({13, 31, 1}, 0), record({14, 13}, 1), record({14, 13}, 2),
                                      record({14, 14}, 3), record({14, 14}, 4), record({12, 15}, 5),
                                      record({14, 22}, 6)};
  const std::vector<ItemRecord> armour{record({8, 1, 7}, 0)};
  mix::MixInputs inputs;
  inputs.goblin_box = box;
  inputs.trainer_box = souls;
  inputs.gem_box = armour;
  // The same 1 leads the arguments of paint_gem_panel below; change them together.
  inputs.gem_kind = 1;
  inputs.zen = own.zen;
  mix::MixState state = mix::evaluate(snapshot, inputs, items::built_in_item_values());
  // Has to come after evaluate, whose result fills the whole state. All three box panels then read
  // this one state.
  state.merle = mix::MerleRestore{132800, 0, true, 4};  // a worn-out claw, as if worn

  panels::item_panels::paint_mix(painter, at.goblin,
                    hand::grid_items({at.goblin.left, at.goblin.top}, ContainerKind::MixBox, box, attrs()),
                    {state, std::nullopt, own.zen, true}, attrs(), pointer);
  panels::item_panels::paint_pet_revive(painter, at.trainer,
                           hand::grid_items({at.trainer.left, at.trainer.top}, ContainerKind::TrainerBox, souls,
                                            attrs()),
                           {state, std::nullopt, own.zen, true}, attrs(), pointer);
  panels::item_panels::paint_gem_panel(painter, at.gem,
                          hand::grid_items({at.gem.left, at.gem.top}, ContainerKind::MixBox, armour, attrs()),
                          {1, state, std::nullopt, own.zen, armour, 40, 30}, attrs(), pointer);

  // An item is held only when there is a pointer, so *pointer has a value here. Otherwise the
  // tooltip covers the inventory alone, not the warehouse or the boxes.
  if (held) {
    paint_held(painter, snapshot, at.inventory, *held, *pointer);
  } else {
    paint_hover_tooltip(painter, snapshot, inventory, pointer, screen);
  }
}

// Checks all input before anything is painted and returns the first fault found. "hold" is also
// accepted with the trade set, where it has no effect.
std::expected<Painting, SceneFault> read_open_panels(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"set", "pointer", "hold"}, where); !known) return std::unexpected(known.error());
  const auto set = choice_or(value, "set", {"trade", "boxes"}, 0, where);
  if (!set) return std::unexpected(set.error());
  const auto hold = flag_or(value, "hold", false, where);
  if (!hold) return std::unexpected(hold.error());
  // Stays empty when the key is absent, which differs from [0, 0]: that is a real position and can
  // light up what lies there.
  panels::Pointer pointer;
  if (const json::Value* at = value.find("pointer")) {
    const auto xy = numbers_of(*at, 2, -1e6, 1e6, where + ".pointer");
    if (!xy) return std::unexpected(xy.error());
    pointer = Point{static_cast<float>((*xy)[0]), static_cast<float>((*xy)[1])};
  }
  const auto chosen = static_cast<PanelSet>(*set);
  // Captures plain values, not the JSON value or the path, since the painting runs after this
  // function has returned.
  return [chosen, pointer, hold = *hold](paint::Painter& painter, SceneFrame& frame) {
    const ClientState snapshot = made_up_world();
    if (chosen == PanelSet::Trade) {
      paint_trade_set(painter, snapshot, pointer, frame.screen);
    } else {
      paint_box_set(painter, snapshot, pointer, hold, frame.screen);
    }
  };
}

const PartRegistration registration{{"open_panels", 700, &read_open_panels}};

}  // namespace
}  // namespace ovrid_gui::scene
