// Talking to NPCs, and the shop: what each NPC answers, buying for zen, selling for a third of the
// price, repairs, and the closing of the shop and the trainer.

#include <algorithm>
#include <array>
#include <cmath>

#include "items_messages.hpp"
#include "party_messages.hpp"
#include "reply_messages.hpp"
#include "world/boxes.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
using Open = Windows::Open;

// Window kinds of the talk answer.
constexpr std::uint8_t SHOP_WINDOW = 0;
constexpr std::uint8_t WAREHOUSE_WINDOW = 2;
constexpr std::uint8_t CHAOS_WINDOW = 3;
constexpr std::uint8_t SQUARE_WINDOW = 4;
constexpr std::uint8_t CASTLE_WINDOW = 6;
constexpr std::uint8_t TRAINER_WINDOW = 7;
// The guild master's answer to a character already in a guild: a window the client keeps none for.
constexpr std::uint8_t NO_WINDOW = 0x20;
// "Defeat these monsters and bring back my weapon."
constexpr std::uint16_t ARCHANGEL_TEXT = 24;
// The harmony houses' success rates, for a plain and for an excellent item.
constexpr std::array<std::uint8_t, 6> HARMONY_RATES{70, 50, 0, 0, 0, 0};
constexpr std::uint8_t HARMONY_KINDS = 3;
constexpr std::uint32_t SELL_SHARE = 3;    // a shop pays a third of its price
constexpr std::uint32_t REPAIR_SHARE = 20;  // and asks a twentieth of it for a repair
constexpr std::uint32_t SMALLEST_REPAIR = 10;
constexpr ItemSpec MERLE_CLAW{.group = 13, .index = 5};

// The shop's wares by shop slot: potions and a scroll.
const std::array<SlotItem, 4> WARES{{
    {0, {.group = 14, .index = 1, .durability = 1}},
    {1, {.group = 14, .index = 4, .durability = 1}},
    {2, {.group = 14, .index = 3, .durability = 1}},
    {3, {.group = 14, .index = 10, .durability = 1}},
}};

Frames talk_window(World& world, Open window, std::uint8_t kind) {
  world.windows.open = window;
  return {script::npc_answer(kind)};
}

// A merle claw's life costs what its damage and its level ask, rounded as prices are; the
// trainer's window shows the same sum.
std::uint32_t merle_restore_cost(const ItemSpec& claw) {
  constexpr double FULL_LIFE = 255, LEVEL_ZEN = 1'000'000, MOST = 400'000'000, SCALE = 3, POWER = 0.75;
  const double damage = 1.0 - claw.durability / FULL_LIFE;
  const double cost = damage * SCALE * std::pow(std::min(PET_LEVEL * LEVEL_ZEN, MOST), POWER) + 1.0;
  const auto zen = static_cast<std::uint32_t>(cost);
  return zen > 999 ? zen / 100 * 100 : zen >= 100 ? zen / 10 * 10 : zen;
}

std::uint32_t repair_cost(const ItemSpec& item) {
  const ItemKind kind = kind_of(item);
  if (item.durability >= kind.durability) return 0;
  if (item.group == MERLE_CLAW.group && item.index == MERLE_CLAW.index) return merle_restore_cost(item);
  return std::max(SMALLEST_REPAIR, kind.price / REPAIR_SHARE);
}

// Repairs the item in the slot when the zen allows; the durabilities that changed.
Frames repair_slot(World& world, std::uint8_t slot) {
  const ItemSpec* item = world.hero->inventory.at(slot);
  if (item == nullptr) return {};
  const std::uint32_t cost = repair_cost(*item);
  if (cost == 0 || cost > world.hero->zen) return {};
  world.hero->zen -= cost;
  ItemSpec repaired = *item;
  repaired.durability = kind_of(repaired).durability;
  world.hero->inventory.replace(slot, repaired);
  return {script::durability_changed(slot, repaired.durability)};
}

}  // namespace

Frames on(World& world, const in::NpcTalk& request) {
  const Figure* npc = world.figure(request.npc);
  if (npc == nullptr || npc->hp > 0) return {};
  const std::uint16_t c = npc->monster_class;
  if (c == SHOP_CLASS) {
    Frames frames = talk_window(world, Open::Shop, SHOP_WINDOW);
    frames.push_back(script::npc_item_list(SHOP_WINDOW, WARES));
    return frames;
  }
  if (c == WAREHOUSE_CLASS) {
    Frames frames = talk_window(world, Open::Warehouse, WAREHOUSE_WINDOW);
    const auto stored = world.account->warehouse.list();
    frames.push_back(script::npc_item_list(WAREHOUSE_WINDOW, stored));
    for (auto& frame : zen_update(world)) frames.push_back(std::move(frame));
    return frames;
  }
  if (c == GOBLIN_CLASS) return with_box_left(world, talk_window(world, Open::ChaosMachine, CHAOS_WINDOW));
  if (c == TRAINER_CLASS) return with_box_left(world, talk_window(world, Open::Trainer, TRAINER_WINDOW));
  if (c >= HARMONY_CLASS && c < HARMONY_CLASS + HARMONY_KINDS) {
    world.windows.open = Open::Harmony;
    world.windows.harmony_kind = static_cast<std::uint8_t>(c - HARMONY_CLASS);
    return with_box_left(world, {script::reply::npc_event_answer(world.windows.harmony_kind, HARMONY_RATES)});
  }
  if (c == SQUARE_CLASS) return {script::npc_answer(SQUARE_WINDOW)};
  if (c == CASTLE_CLASS) return {script::npc_answer(CASTLE_WINDOW)};
  if (c == GUILD_CLASS) {
    if (world.hero->guild) return {script::npc_answer(NO_WINDOW)};
    return {script::reply::guild_master_question()};
  }
  return {script::npc_talk_text(ARCHANGEL_TEXT)};
}

// The shop keeps nothing; the trainer's box goes back into the bag.
Frames on(World& world, const in::CloseNpc&) {
  const bool trainer = world.windows.open == Open::Trainer;
  world.windows.open = Open::None;
  if (!trainer) return {};
  return box_back_to_bag(world, world.hero->trainer_box);
}

Frames on(World& world, const in::Buy& request) {
  const auto ware = std::ranges::find(WARES, request.shop_slot, &SlotItem::slot);
  if (world.windows.open != Open::Shop || ware == WARES.end()) return {script::buy_result(std::nullopt)};
  const std::uint32_t price = kind_of(ware->item).price;
  if (price > world.hero->zen) return {script::buy_result(std::nullopt)};
  const auto slot = world.hero->inventory.stow(ware->item);
  if (!slot) return {script::buy_result(std::nullopt)};
  world.hero->zen -= price;
  Frames frames{script::buy_result(SlotItem{*slot, ware->item})};
  for (auto& frame : zen_update(world)) frames.push_back(std::move(frame));
  return frames;
}

Frames on(World& world, const in::Sell& request) {
  const ItemSpec* item = world.hero->inventory.at(request.slot);
  if (world.windows.open != Open::Shop || item == nullptr) return {script::sell_result(std::nullopt)};
  world.hero->zen += kind_of(*item).price / SELL_SHARE;
  (void)world.hero->inventory.take(request.slot);
  return {script::sell_result(world.hero->zen)};
}

// One slot, or every slot; the pet trainer's restore asks for the left hand (1) or slot 8.
Frames on(World& world, const in::Repair& request) {
  Frames frames;
  if (request.slot) {
    frames = repair_slot(world, *request.slot);
  } else {
    for (const SlotItem& entry : world.hero->inventory.list()) {
      for (auto& frame : repair_slot(world, entry.slot)) frames.push_back(std::move(frame));
    }
  }
  frames.push_back(script::repair_result(world.hero->zen));
  return frames;
}

}  // namespace ovrid_testserver
