#pragma once
// The trade, party and guild requests as a scripted server expects them, byte for byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "client_requests.hpp"
#include "ovrid_client/object_id.hpp"

namespace ovrid_client::test::script::party {

// A request whose opened body, from the head code on (after the C3 leading byte), is exactly
// `hex`, but for the zeros that pad a C3 body; its name shows in transcripts.
[[nodiscard]] Request sent(std::string name, proto::FrameKind kind, std::string_view hex);

[[nodiscard]] Request trade_request(ObjectId player);
[[nodiscard]] Request trade_answer(bool accept);
[[nodiscard]] Request trade_zen(std::uint32_t amount);
[[nodiscard]] Request trade_ok(std::uint8_t flag);
[[nodiscard]] Request trade_cancel();

[[nodiscard]] Request party_request(ObjectId player);
[[nodiscard]] Request party_answer(bool accept);
[[nodiscard]] Request party_list_request();
[[nodiscard]] Request party_removal(std::uint8_t index);

[[nodiscard]] Request guild_master_answer(bool accept);
// Head and name field; the mark is not compared.
[[nodiscard]] Request create_guild(std::string_view name);
[[nodiscard]] Request guild_join_request(ObjectId master);
[[nodiscard]] Request guild_join_answer(bool accept, ObjectId asker);
[[nodiscard]] Request guild_members_request();

}  // namespace ovrid_client::test::script::party
