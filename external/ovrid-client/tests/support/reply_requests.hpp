#pragma once
// Requests matched by their whole body, or by its first bytes where the rest depends on things a
// reply test does not fix (facing, heading, the letter's pass-through bytes). Bodies are written
// as the client sends them: a C1 body from the head code, a C3/C4 plain text from its leading
// byte; the padding of an enciphered frame must be zeros.

#include <string>

#include "client_requests.hpp"
#include "hex.hpp"

namespace ovrid_client::test::script::reply {

[[nodiscard]] Request exact(std::string name, proto::FrameKind kind, Bytes body);
[[nodiscard]] Request starting_with(std::string name, proto::FrameKind kind, Bytes first_bytes);

// What a reply test lets pass unexpected: keep-alives, facing, guild look-ups and pet questions.
[[nodiscard]] std::vector<Request> reply_background();

}  // namespace ovrid_client::test::script::reply
