#include "scripted_world.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "items_messages.hpp"
#include "party_messages.hpp"
#include "ovrid_client/region/direction.hpp"
#include "reply_messages.hpp"
#include "walk_requests.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;
using ovrid_client::ObjectId;
using ovrid_client::proto::FrameKind;
using ovrid_client::test::ClientFrame;
using script::ServerFrame;

constexpr std::uint16_t SPIDER_CLASS = 3;
constexpr std::uint16_t PACER_CLASS = 2;
constexpr std::uint16_t SHOP_CLASS = 253;
constexpr std::uint16_t TALK_CLASS = 232;
constexpr std::uint8_t ATTACK_HEAD = 0xD9;
constexpr std::uint8_t PICK_UP_HEAD = 0x22;
constexpr std::uint8_t NPC_TALK_HEAD = 0x30;
constexpr std::uint8_t USE_ITEM_HEAD = 0x26;
constexpr std::uint8_t CHAT_HEAD = 0x00;
constexpr std::size_t CHAT_TEXT_AT = 11;  // after the head and the speaker's 10-byte name
constexpr std::uint8_t NO_SLOT = 0xFF;  // an item removal naming no slot refuses the use
constexpr std::uint8_t INVENTORY_KIND = 0;  // an item move's container kind
constexpr std::uint8_t BUY_HEAD = 0x32;
constexpr std::uint8_t ITEM_MOVE_HEAD = 0x24;
// Lead byte, head, source kind and slot, the item's bytes, target kind and slot.
constexpr std::size_t ITEM_MOVE_SIZE = 4 + ovrid_client::proto::msg::ITEM_BYTES + 2;
constexpr std::uint8_t TRADE_ANSWER_HEAD = 0x37;
constexpr std::uint8_t TRADE_CANCEL_HEAD = 0x3D;
constexpr std::uint16_t TRADER_LEVEL = 42;
constexpr std::uint8_t SHOP_WINDOW = 0;
constexpr std::string_view MOVE_COMMAND = "/move ";
constexpr std::uint8_t REACH = 2;  // tiles, as the pick-up's walk leaves the character beside the item
constexpr std::uint16_t KILL_EXPERIENCE = 50;
// A potion drops; the ground starts with a jewel and a potion.
constexpr std::array<std::uint8_t, 2> DROP{14, 0};
// The shop's wares by shop slot: two potions.
const std::array<script::SlotItem, 2> WARES{{{0, {.group = 14, .index = 0}}, {2, {.group = 14, .index = 3}}}};

ObjectId id_at(const std::vector<std::uint8_t>& p, std::size_t at) {
  return static_cast<ObjectId>(p[at] << 8 | p[at + 1]);
}

std::uint8_t clamp_tile(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// The C3 requests carry a leading byte before their head.
bool is_c3(const ClientFrame& frame, std::uint8_t head) {
  return frame.kind == FrameKind::C3 && frame.plain.size() >= 2 && frame.plain[1] == head;
}

std::optional<ObjectId> c3_request(const ClientFrame& frame, std::uint8_t head) {
  if (!is_c3(frame, head) || frame.plain.size() < 4) return std::nullopt;
  return id_at(frame.plain, 2);
}

// A chat line: the head, the speaker's name field, the GBK text and its closing zero; the server's
// chat message has the same layout.
bool is_chat_line(const ClientFrame& frame) {
  const auto& p = frame.plain;
  return frame.kind == FrameKind::C1 && p.size() > CHAT_TEXT_AT && p[0] == CHAT_HEAD && p.back() == 0x00;
}

std::optional<std::uint8_t> use_request(const ClientFrame& frame) {
  if (!is_c3(frame, USE_ITEM_HEAD) || frame.plain.size() < 4) return std::nullopt;
  return frame.plain[2];
// A chat line whose text starts with the move command (ASCII, the same in GBK).
bool move_command(const ClientFrame& frame) {
  const auto& p = frame.plain;
  if (frame.kind != FrameKind::C1 || p.size() < CHAT_TEXT_AT + MOVE_COMMAND.size() || p[0] != CHAT_HEAD) return false;
  return std::equal(MOVE_COMMAND.begin(), MOVE_COMMAND.end(), p.begin() + CHAT_TEXT_AT);
}

ServerFrame ground(const WorldGroundItem& item, bool new_drop) {
  const std::array<script::GroundSpec, 1> spec{
      {{.id = item.id, .x = item.x, .y = item.y, .new_drop = new_drop, .item = {.group = item.group, .index = item.index}}}};
  return script::ground_items_in_view(spec);
}

}  // namespace

std::vector<ServerFrame> ScriptedWorld::enter(std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  map_ = map;
  x_ = x;
  y_ = y;
  pace_step_ = 0;
  trading_ = false;
  monsters_ = {
      {SPIDER, SPIDER_CLASS, clamp_tile(x + 3), y, MONSTER_HP, false},
      {PACER, PACER_CLASS, clamp_tile(x - 3), clamp_tile(y + 3), MONSTER_HP, true},
      {SHOP_NPC, SHOP_CLASS, clamp_tile(x - 4), clamp_tile(y - 3), 0, false},
      {TALK_NPC, TALK_CLASS, clamp_tile(x + 4), clamp_tile(y - 4), 0, false},
  };
  if (items_.empty()) {
    items_ = {{next_item_++, clamp_tile(x + 1), clamp_tile(y + 2), 14, 13},
              {next_item_++, clamp_tile(x - 2), clamp_tile(y - 1), 14, 1}};
  }
  std::vector<view::MonsterSpec> specs;
  for (const WorldMonster& m : monsters_) specs.push_back({m.id, m.monster_class, m.x, m.y});
  std::vector<ServerFrame> frames{view::monsters_in_view(specs)};
  for (const WorldGroundItem& item : items_) frames.push_back(ground(item, false));
  if (trade_asker_) frames.push_back(script::party::trade_asked(*trade_asker_));
  return frames;
}

std::vector<ServerFrame> ScriptedWorld::answer(const ClientFrame& frame) {
  std::vector<ServerFrame> frames;
  if (const auto walk = script::read_walk(frame)) {
    frames = walked(walk->x, walk->y, walk->steps);
  } else if (frame.kind == FrameKind::C1 && frame.plain.size() >= 3 && frame.plain[0] == ATTACK_HEAD) {
    frames = attacked(id_at(frame.plain, 1));
  } else if (const auto item = c3_request(frame, PICK_UP_HEAD)) {
    frames = picked(*item);
  } else if (const auto npc = c3_request(frame, NPC_TALK_HEAD)) {
    frames = talked(*npc);
  } else if (move_command(frame)) {
    frames = moved_to_gate();
  } else if (const auto slot = use_request(frame)) {
    frames = used(*slot);
  } else if (is_chat_line(frame)) {
    frames = {{FrameKind::C1, frame.plain, "chat line said back"}};
  } else if (is_c3(frame, BUY_HEAD) && frame.plain.size() >= 3) {
    frames = bought(frame.plain[2]);
  } else if (is_c3(frame, ITEM_MOVE_HEAD) && frame.plain.size() >= ITEM_MOVE_SIZE) {
    frames = moved(frame.plain);
  } else if (frame.kind == FrameKind::C1 && frame.plain.size() >= 2 && frame.plain[0] == TRADE_ANSWER_HEAD) {
    frames = trade_answered(frame.plain[1] == 0x01);
  } else if (is_c3(frame, TRADE_CANCEL_HEAD) && trading_) {
    trading_ = false;
    frames = {script::party::trade_result(false)};
  }
  if (auto moved = pace()) frames.push_back(std::move(*moved));
  return frames;
}

std::vector<ServerFrame> ScriptedWorld::walked(std::uint8_t x, std::uint8_t y, const std::vector<std::uint8_t>& steps) {
  ovrid_client::region::Tile at{x, y};
  for (const std::uint8_t direction : steps) {
    if (auto next = ovrid_client::region::step_from(at, direction)) at = *next;
  }
  x_ = at.x;
  y_ = at.y;
  // The client walks on its own; nothing to answer.
  return {};
}

std::vector<ServerFrame> ScriptedWorld::attacked(ObjectId target) {
  const auto found = std::ranges::find(monsters_, target, &WorldMonster::id);
  if (found == monsters_.end() || found->hp <= 0) return {};
  found->hp -= HIT_DAMAGE;
  std::vector<ServerFrame> frames{view::damage(target, HIT_DAMAGE)};
  if (found->hp > 0) return frames;
  const WorldGroundItem drop{next_item_++, found->x, found->y, DROP[0], DROP[1]};
  items_.push_back(drop);
  const std::array<ObjectId, 1> gone{target};
  frames.push_back(view::object_died(target));
  frames.push_back(view::exp_gained(target, KILL_EXPERIENCE));
  frames.push_back(view::objects_gone(gone));
  frames.push_back(ground(drop, true));
  monsters_.erase(found);
  return frames;
}

std::vector<ServerFrame> ScriptedWorld::picked(ObjectId item) {
  const auto found = std::ranges::find(items_, item, &WorldGroundItem::id);
  if (found == items_.end() || std::max(std::abs(found->x - x_), std::abs(found->y - y_)) > REACH) {
    return {script::reply::picked_nothing()};
  }
  const std::array<ObjectId, 1> gone{item};
  given_slots_.push_back(inventory_slot_);
  std::vector<ServerFrame> frames{
      script::reply::picked_item({.slot = inventory_slot_++, .group = found->group, .index = found->index, .durability = 1}),
      script::ground_items_gone(gone)};
  items_.erase(found);
  return frames;
}

std::vector<ServerFrame> ScriptedWorld::talked(ObjectId npc) {
  if (npc != SHOP_NPC) return {};
  return {script::npc_answer(SHOP_WINDOW), script::npc_item_list(SHOP_WINDOW, WARES)};
}

std::vector<ServerFrame> ScriptedWorld::bought(std::uint8_t shop_slot) {
  const auto ware = std::ranges::find(WARES, shop_slot, &script::SlotItem::slot);
  if (ware == WARES.end()) return {script::reply::buy_result(std::nullopt)};
  given_slots_.push_back(inventory_slot_);
  return {script::reply::buy_result(
      script::reply::Item{.slot = inventory_slot_++, .group = ware->item.group, .index = ware->item.index, .durability = 1})};
}

// Every move succeeds; the answer's name tells where from and where to, for the logs.
std::vector<ServerFrame> ScriptedWorld::moved(const std::vector<std::uint8_t>& p) {
  const std::uint8_t target_kind = p[ITEM_MOVE_SIZE - 2], target_slot = p[ITEM_MOVE_SIZE - 1];
  // A given item moved within the bag is still the world's.
  if (p[2] == INVENTORY_KIND && target_kind == INVENTORY_KIND) std::ranges::replace(given_slots_, p[3], target_slot);
  ServerFrame answer = script::item_move_result(target_kind, target_slot);
  answer.name = "item moved from " + std::to_string(p[2]) + "/" + std::to_string(p[3]) + " to " +
                std::to_string(target_kind) + "/" + std::to_string(target_slot);
  return {std::move(answer)};
}

std::vector<ServerFrame> ScriptedWorld::moved_to_gate() {
  x_ = GATE_X;
  y_ = GATE_Y;
  return {view::respawned(map_, x_, y_)};
}

std::vector<ServerFrame> ScriptedWorld::trade_answered(bool accept) {
  if (!trade_asker_ || !accept) return {};
  trading_ = true;
  return {script::party::trade_opened(*trade_asker_, TRADER_LEVEL)};
}

// Each item the world gave is a stack of one: a use removes it.
std::vector<ServerFrame> ScriptedWorld::used(std::uint8_t slot) {
  if (std::erase(given_slots_, slot) == 0) return {script::item_removed(NO_SLOT)};
  return {script::item_removed(slot)};
}

// Two tiles down and back, one tile a turn.
std::optional<ServerFrame> ScriptedWorld::pace() {
  const auto pacer = std::ranges::find(monsters_, PACER, &WorldMonster::id);
  if (pacer == monsters_.end()) return std::nullopt;
  constexpr std::array<int, 4> OFFSETS{1, 1, -1, -1};
  pacer->x = clamp_tile(pacer->x + OFFSETS[pace_step_++ % OFFSETS.size()]);
  return view::object_moved(PACER, pacer->x, pacer->y);
}

}  // namespace ovrid_testserver
