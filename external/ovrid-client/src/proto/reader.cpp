#include "ovrid_client/proto/reader.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <asio/experimental/as_tuple.hpp>
#include <asio/read.hpp>
#include <asio/use_awaitable.hpp>

#include "ovrid_client/proto/frame_split.hpp"

namespace ovrid_client::proto {
namespace {

constexpr auto as_result = asio::experimental::as_tuple(asio::use_awaitable);

// The socket's bytes through a buffer, so that a burst of small frames costs one receive call
// instead of three a frame.
class BufferedSocket {
 public:
  explicit BufferedSocket(asio::ip::tcp::socket& socket) : socket_{socket} {}

  // Fills `out` whole, or answers the error that stopped it.
  asio::awaitable<asio::error_code> read_exactly(std::span<std::uint8_t> out) {
    std::size_t filled = take(out);
    if (filled == out.size()) co_return asio::error_code{};
    if (out.size() - filled >= buffer_.size()) {  // large bodies go straight to their place
      const auto rest = out.subspan(filled);
      auto [error, n] = co_await asio::async_read(socket_, asio::buffer(rest.data(), rest.size()), as_result);
      co_return error;
    }
    while (filled < out.size()) {
      auto [error, n] = co_await socket_.async_read_some(asio::buffer(buffer_), as_result);
      if (error) co_return error;
      begin_ = 0;
      end_ = n;
      filled += take(out.subspan(filled));
    }
    co_return asio::error_code{};
  }

 private:
  std::size_t take(std::span<std::uint8_t> out) {
    const std::size_t count = std::min(out.size(), end_ - begin_);
    std::memcpy(out.data(), buffer_.data() + begin_, count);
    begin_ += count;
    return count;
  }

  asio::ip::tcp::socket& socket_;
  std::array<std::uint8_t, 16 * 1024> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// Exactly one frame: lead byte, length field, then the body into its own buffer.
asio::awaitable<FrameItem> read_frame(BufferedSocket& socket, const ovriddec::KeySet& decrypt_keys) {
  std::array<std::uint8_t, 3> header{};
  if (auto error = co_await socket.read_exactly(std::span{header}.first(1)); error) {
    co_return std::unexpected(FrameError::io(error));
  }
  const auto kind = kind_of_lead(header[0]);
  if (!kind) co_return std::unexpected(kind.error());
  const auto length_field = std::span{header}.subspan(1, header_size(*kind) - 1);
  if (auto error = co_await socket.read_exactly(length_field); error) {
    co_return std::unexpected(FrameError::io(error));
  }
  const auto size = body_size(*kind, length_field);
  if (!size) co_return std::unexpected(size.error());
  std::vector<std::uint8_t> body(*size);
  if (auto error = co_await socket.read_exactly(body); error) {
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
  BufferedSocket buffered{*socket};
  for (;;) {
    FrameItem item = co_await read_frame(buffered, context->decrypt_keys);
    const bool failed = !item.has_value();
    if (!co_await frames.send(std::move(item))) co_return;  // the session loop is gone
    if (failed) co_return;
  }
}

}  // namespace ovrid_client::proto
