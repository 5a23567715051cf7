#pragma once
// What the scripted server expects of the messenger's, the events' and the update service's
// requests: each matches its whole body, as the request builders write it.

#include <cstdint>
#include <string_view>

#include "client_requests.hpp"
#include "hex.hpp"

namespace ovrid_client::test::script {

// A request whose body (head code first) is exactly `body`; C3 and C4 plain texts also carry
// their leading 00 byte and zero padding.
[[nodiscard]] Request exact_request(std::string name, proto::FrameKind kind, Bytes body);

// The letter request (C4 C5) with its serial; recipient, title and body in between are not read.
[[nodiscard]] Request letter(std::uint32_t serial);
[[nodiscard]] Request read_letter(std::uint16_t letter);
[[nodiscard]] Request delete_letter(std::uint16_t letter);
[[nodiscard]] Request letter_list_request();
[[nodiscard]] Request friend_list_request();
[[nodiscard]] Request friend_answer(bool accept, std::string_view name);

// Bytes as they travel: the square byte is the square number minus 1, slots are inventory slots.
[[nodiscard]] Request enter_castle(std::uint8_t castle_byte, std::uint8_t inventory_slot);
[[nodiscard]] Request enter_square(std::uint8_t square_byte, std::uint8_t inventory_slot);
[[nodiscard]] Request event_entry_question(std::uint8_t event_byte, std::uint8_t second);

[[nodiscard]] Request update_query();
[[nodiscard]] Request update_chunk_request(std::uint32_t build_id, std::uint32_t offset);

}  // namespace ovrid_client::test::script
