/*
 * States the exact bytes a script expects from the client, one function per request. Each hands a
 * label, a frame kind and a full body to exactly, and the result goes into a script step such as
 * expect(npc_talk(npc)). C3 bodies here start with a zero byte before the message code, C1 bodies
 * with the code.
 */
#include "items_requests.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

std::string number(unsigned value) { return std::to_string(value); }

}  // namespace

Request npc_talk(ObjectId npc) {
  // The id goes high byte first: 300 (0x012C) is sent as 01 2C.
  return exactly("npc talk " + number(npc), FrameKind::C3,
                 {0x00, 0x30, static_cast<std::uint8_t>(npc >> 8), static_cast<std::uint8_t>(npc)});
}

Request buy(std::uint8_t shop_slot) { return exactly("buy " + number(shop_slot), FrameKind::C3, {0x00, 0x32, shop_slot}); }
Request sell(std::uint8_t slot) { return exactly("sell " + number(slot), FrameKind::C3, {0x00, 0x33, slot}); }

Request repair(std::uint8_t slot, std::uint8_t flag) {
  // The slot byte is present even when everything is repaired, and the label then reads "repair
  // 255".
  return exactly("repair " + number(slot), FrameKind::C3, {0x00, 0x34, slot, flag});
}

Request warehouse_zen(bool deposit, std::uint32_t amount) {
  // A deposit is 0 and a withdrawal 1. Unlike object ids, the amount goes low byte first: 100000
  // is A0 86 01 00.
  return exactly("warehouse zen " + number(amount), FrameKind::C1,
                 {0x81, static_cast<std::uint8_t>(deposit ? 0 : 1), static_cast<std::uint8_t>(amount),
                  static_cast<std::uint8_t>(amount >> 8), static_cast<std::uint8_t>(amount >> 16),
                  static_cast<std::uint8_t>(amount >> 24)});
}

Request close_npc() { return exactly("close npc", FrameKind::C1, {0x31}); }
Request close_warehouse() { return exactly("close warehouse", FrameKind::C1, {0x82}); }
Request close_chaos_machine() { return exactly("close chaos machine", FrameKind::C1, {0x87}); }
Request mix(std::uint8_t mix_kind) { return exactly("mix " + number(mix_kind), FrameKind::C1, {0x86, mix_kind}); }

Request item_move(std::uint8_t source_kind, std::uint8_t source_slot, const proto::msg::ItemBytes& item,
                  std::uint8_t target_kind, std::uint8_t target_slot) {
  // Thirteen bytes in all. The seven item bytes must equal what the client sends back, so a test
  // has to pass the item exactly as it expects it to travel.
  Bytes body{0x00, 0x24, source_kind, source_slot};
  body.insert(body.end(), item.begin(), item.end());
  body.push_back(target_kind);
  body.push_back(target_slot);
  return exactly("item move " + number(source_kind) + "/" + number(source_slot) + " to " + number(target_kind) + "/" +
                     number(target_slot),
                 FrameKind::C3, std::move(body));
}

Request use_item(std::uint8_t slot, std::uint8_t target) {
  // The target byte is part of the body even when it is 0, so a shorter frame does not match.
  return exactly("use item " + number(slot), FrameKind::C3, {0x00, 0x26, slot, target});
}

Request add_point(std::uint8_t stat) { return exactly("add point " + number(stat), FrameKind::C1, {0xF3, 0x06, stat}); }

}  // namespace ovrid_client::test::script
