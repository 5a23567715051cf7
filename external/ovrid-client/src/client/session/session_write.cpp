// The session's sending steps: build a frame, write it whole, remember when.

#include <asio/experimental/as_tuple.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/frame_writer.hpp"

namespace ovrid_client::client {
namespace {

// A frame that cannot be built comes from a request that can never be sent: the client stops.
SessionEnd encoding_failed(proto::FrameKind kind, const proto::FrameError& error) {
  return SessionEnd::stop("encoding " + std::string{proto::to_string(kind)} + ": " + error.to_string(),
                          DisconnectReason::ConnectionLost);
}

}  // namespace

asio::awaitable<std::expected<void, SessionEnd>> Session::write_frame(std::span<const std::uint8_t> frame) {
  // async_write repeats partial writes; it stops short, without an error, when a write takes
  // nothing.
  const auto [error, written] =
      co_await asio::async_write(*socket_, asio::buffer(frame.data(), frame.size()),
                                 asio::experimental::as_tuple(asio::use_awaitable));
  if (error) co_return std::unexpected(SessionEnd::reconnect("write: " + error.message()));
  if (written != frame.size()) {
    co_return std::unexpected(SessionEnd::reconnect("write: failed to write whole buffer"));
  }
  last_write_ = now();
  co_return std::expected<void, SessionEnd>{};
}

asio::awaitable<std::expected<void, SessionEnd>> Session::encode_c1(std::span<const std::uint8_t> body) {
  auto frame = proto::write_c1_frame(cipher_->scramble_table, body);
  if (!frame) co_return std::unexpected(encoding_failed(proto::FrameKind::C1, frame.error()));
  co_return co_await write_frame(*frame);
}

asio::awaitable<std::expected<void, SessionEnd>> Session::encode_c3(std::span<const std::uint8_t> plain) {
  auto frame = proto::write_c3_frame(*cipher_, plain);
  if (!frame) co_return std::unexpected(encoding_failed(proto::FrameKind::C3, frame.error()));
  co_return co_await write_frame(*frame);
}

asio::awaitable<std::expected<void, SessionEnd>> Session::encode_c4(std::span<const std::uint8_t> body) {
  auto frame = proto::write_c4_frame(*cipher_, body);
  if (!frame) co_return std::unexpected(encoding_failed(proto::FrameKind::C4, frame.error()));
  co_return co_await write_frame(*frame);
}

}  // namespace ovrid_client::client
