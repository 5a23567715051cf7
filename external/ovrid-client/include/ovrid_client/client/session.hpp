#pragma once
// One connection's session record. The session loop is its only user; it owns the write half of
// the connection (the reader task owns the read half of the same socket, so both must run on one
// strand).

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/ovriddec/cipher_context.hpp"

namespace ovrid_client::client {

class Session {
 public:
  using Clock = std::chrono::steady_clock;

  // `last_write` starts at the connect time.
  Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<const ovriddec::CipherContext> cipher,
          Clock::time_point connected_at);

  // Each step starts when it is awaited: the bytes must stay alive until then, as they do in
  // `co_await session.encode_c1(body)`.
  //
  // Writes the whole frame; an I/O error ends the session with Reconnect ("write: ...").
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> write_frame(std::span<const std::uint8_t> frame);
  // Build the frame and write it. A body that cannot be framed stops the client ("encoding C1: ...")
  // and nothing is sent.
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c1(std::span<const std::uint8_t> body);
  // `plain` starts with the leading 0x00 and the head code.
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c3(std::span<const std::uint8_t> plain);
  // `body` starts with the head code (letters).
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c4(std::span<const std::uint8_t> body);

  // The instant of the last successful write; the idle keep-alive is due 20 s after it.
  [[nodiscard]] Clock::time_point last_write() const { return last_write_; }
  [[nodiscard]] const ovriddec::CipherContext& cipher() const { return *cipher_; }

 private:
  std::shared_ptr<asio::ip::tcp::socket> socket_;
  std::shared_ptr<const ovriddec::CipherContext> cipher_;
  Clock::time_point last_write_;
};

}  // namespace ovrid_client::client
