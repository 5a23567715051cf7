#pragma once
// What a scripted game server expects from the client: a request matched by frame kind, head and
// sub code, with an optional check of the rest of its body, and readers for the fields tests look
// at. Bodies are the opened client frames of ServerCrypto.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client_frame.hpp"
#include "hex.hpp"
#include "ovrid_client/proto/frame_kind.hpp"

namespace ovrid_client::test {
class ServerCrypto;
}

namespace ovrid_client::test::script {

struct Request {
  std::string name;
  proto::FrameKind kind{};
  std::uint8_t head = 0;
  std::optional<std::uint8_t> sub;
  // What is wrong with a frame of the right kind, head and sub; nothing when it is as expected.
  std::function<std::optional<std::string>(const ClientFrame&, const ServerCrypto&)> check;

  [[nodiscard]] bool same_head(const ClientFrame& frame) const;
  // The check of a frame with the same head: nothing when it is this request, else why not.
  [[nodiscard]] std::optional<std::string> mismatch(const ClientFrame& frame, const ServerCrypto& crypto) const;
};

// Any request of that kind, head and sub.
[[nodiscard]] Request request(std::string name, proto::FrameKind kind, std::uint8_t head, std::optional<std::uint8_t> sub = {});

// A request whose opened body (a C1/C2 body from its head code, a C3/C4 plain text from its
// leading byte) is `body`; enciphered bodies may carry the cipher's zero padding after it.
[[nodiscard]] Request exactly(std::string name, proto::FrameKind kind, Bytes body);

// The login body (C3 F1 01), any account; with account and password, those two unmasked.
[[nodiscard]] Request login();
[[nodiscard]] Request login(std::string_view account, std::string_view password);
[[nodiscard]] Request character_list_request();
[[nodiscard]] Request create_character(std::string_view name, std::uint8_t class_number);
[[nodiscard]] Request delete_character(std::string_view name);
// Any character; with a name, that one.
[[nodiscard]] Request enter_world();
[[nodiscard]] Request enter_world(std::string_view name);
[[nodiscard]] Request keepalive();
[[nodiscard]] Request logout();
[[nodiscard]] Request leave_to_character_list();

// The login body's fields as the server reads them: account and password unmasked and cut at
// their first zero byte.
struct LoginFields {
  std::string account;
  std::string password;
  std::string version;
  std::string serial;
};
[[nodiscard]] std::optional<LoginFields> read_login(const ClientFrame& frame, const std::array<std::uint8_t, 3>& login_key);
// With the login key of the server's crypto, as a request's check has it.
[[nodiscard]] std::optional<LoginFields> read_login(const ClientFrame& frame, const ServerCrypto& crypto);

// The value of a keep-alive request; nothing for any other frame.
[[nodiscard]] std::optional<std::uint32_t> keepalive_value(const ClientFrame& frame);

// The name field of a character request (create, delete, enter: C1 F3 01..03).
[[nodiscard]] std::optional<std::string> character_name(const ClientFrame& frame);

// A one-line description of what the client sent, for transcripts. The login body is never shown.
[[nodiscard]] std::string describe(const ClientFrame& frame);

}  // namespace ovrid_client::test::script
