#pragma once
// Server messages of friends, letters, the timed events, terrain changes and the update service,
// byte for byte as the decoder reads them. Names and texts travel as GBK, names in 10-byte fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test::script {

// --- friends and letters
struct FriendSpec {
  std::string_view name;
  std::uint8_t server = 0xFF;  // FF: offline
};
[[nodiscard]] ServerFrame friend_list(std::uint8_t letter_count, std::uint8_t second_byte,
                                      std::vector<FriendSpec> friends);
[[nodiscard]] ServerFrame friend_asked(std::string_view name);
[[nodiscard]] ServerFrame friend_add_result(std::uint8_t code, std::string_view name, std::uint8_t server);
[[nodiscard]] ServerFrame friend_deleted(bool deleted, std::string_view name);
[[nodiscard]] ServerFrame friend_status(std::string_view name, std::uint8_t server);
// Status 2 is a newly arrived letter, 1 a letter already read.
[[nodiscard]] ServerFrame letter_received(std::uint16_t number, std::string_view sender, std::string_view title,
                                          std::uint8_t status);
[[nodiscard]] ServerFrame letter_send_result(std::uint8_t code, std::uint32_t serial);
[[nodiscard]] ServerFrame letter_content(std::uint16_t number, std::string_view text);
[[nodiscard]] ServerFrame letter_deleted(bool deleted, std::uint16_t number);

// --- events
[[nodiscard]] ServerFrame castle_entry_result(std::uint8_t code);
[[nodiscard]] ServerFrame square_entry_result(std::uint8_t code);
[[nodiscard]] ServerFrame event_entry_info(std::uint8_t event, std::uint8_t value);
// The square's state 0..2 (1: the battle starts soon, 2: it ends soon); an event timer of kind
// 0..3 (the castle's countdowns).
[[nodiscard]] ServerFrame square_state(std::uint8_t state);
[[nodiscard]] ServerFrame event_timer(std::uint8_t kind);
// Our own result of an event, and a ranking whose first row is our own.
struct EventScoreSpec {
  bool success = false;
  std::string name;
  std::uint32_t points = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
};
[[nodiscard]] ServerFrame event_score(const EventScoreSpec& score);
struct RankSpec {
  std::string name;
  std::uint32_t points = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
};
[[nodiscard]] ServerFrame event_ranking(std::uint8_t result, const std::vector<RankSpec>& rows);
struct CastleStateSpec {
  std::uint8_t raw_state = 0;
  std::uint16_t remaining_secs = 0;
  std::uint16_t kills_at_6 = 0;
  std::uint16_t kills_at_4 = 0;
  std::optional<ObjectId> holder{};
  std::optional<std::uint8_t> quest_item{};
};
[[nodiscard]] ServerFrame castle_state(const CastleStateSpec& state);

// --- terrain: rectangles of two opposite corners; `clear` clears the mask bits, else sets them
struct RectSpec {
  std::uint8_t x0 = 0;
  std::uint8_t y0 = 0;
  std::uint8_t x1 = 0;
  std::uint8_t y1 = 0;
};
[[nodiscard]] ServerFrame terrain_change(std::uint8_t mask, bool clear, std::vector<RectSpec> rects);

// --- items: one item record of (group, index) at the inventory slot
[[nodiscard]] ServerFrame item_changed(std::uint8_t slot, std::uint8_t group, std::uint8_t index);

// --- update service
[[nodiscard]] ServerFrame update_nothing_new();
[[nodiscard]] ServerFrame update_offer(const proto::msg::UpdateOffer& offer);
[[nodiscard]] ServerFrame update_chunk(std::uint8_t status, std::uint32_t build_id, std::uint32_t offset,
                                       std::vector<std::uint8_t> data);

}  // namespace ovrid_client::test::script
