#include "ovrid_client/proto/reader.hpp"

#include <array>
#include <vector>

#include <asio/experimental/as_tuple.hpp>
#include <asio/read.hpp>
#include <asio/use_awaitable.hpp>

#include "ovrid_client/proto/frame_split.hpp"

namespace ovrid_client::proto {
namespace {

constexpr auto as_result = asio::experimental::as_tuple(asio::use_awaitable);

// Exactly one frame: lead byte, length field, then the body straight into its own buffer.
asio::awaitable<FrameItem> read_frame(asio::ip::tcp::socket& socket, const ovriddec::KeySet& decrypt_keys) {
  std::array<std::uint8_t, 3> header{};
  if (auto [error, n] = co_await asio::async_read(socket, asio::buffer(header.data(), 1), as_result); error) {
    co_return std::unexpected(FrameError::io(error));
  }
  const auto kind = kind_of_lead(header[0]);
  if (!kind) co_return std::unexpected(kind.error());
  const auto length_field = std::span{header}.subspan(1, header_size(*kind) - 1);
  if (auto [error, n] = co_await asio::async_read(socket, asio::buffer(length_field.data(), length_field.size()),
                                                  as_result);
      error) {
    co_return std::unexpected(FrameError::io(error));
  }
  const auto size = body_size(*kind, length_field);
  if (!size) co_return std::unexpected(size.error());
  std::vector<std::uint8_t> body(*size);
  if (auto [error, n] = co_await asio::async_read(socket, asio::buffer(body), as_result); error) {
    co_return std::unexpected(FrameError::io(error));
  }
  co_return open_frame(*kind, std::move(body), decrypt_keys);
}

}  // namespace

std::pair<FrameSender, FrameReceiver> make_frame_channel() {
  return sync::make_bounded_queue<FrameItem>(frame_channel_capacity);
}

asio::awaitable<void> reader_task(std::shared_ptr<asio::ip::tcp::socket> socket,
                                  std::shared_ptr<const ovriddec::CipherContext> context, FrameSender frames) {
  for (;;) {
    FrameItem item = co_await read_frame(*socket, context->decrypt_keys);
    const bool failed = !item.has_value();
    if (!co_await frames.send(std::move(item))) co_return;  // the session loop is gone
    if (failed) co_return;
  }
}

}  // namespace ovrid_client::proto
