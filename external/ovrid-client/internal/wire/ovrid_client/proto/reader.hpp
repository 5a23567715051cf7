#pragma once
// The connection reader: one task per connection that cuts the incoming bytes into frames and
// queues them for the session loop on the bounded frame_channel.

#include <cstddef>
#include <expected>
#include <memory>
#include <utility>

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/sync/bounded_queue.hpp"

namespace ovrid_client::proto {

// One item of frame_channel: a frame, or the error that ended the connection's reader.
using FrameItem = std::expected<Frame, FrameError>;
using FrameSender = sync::QueueSender<FrameItem>;
using FrameReceiver = sync::QueueReceiver<FrameItem>;

inline constexpr std::size_t frame_channel_capacity = 256;

// A fresh frame_channel for one connection.
[[nodiscard]] std::pair<FrameSender, FrameReceiver> make_frame_channel();

// Reads frames until one fails, queuing each; while the queue is full it waits and reads nothing.
// The last item of a failing connection is its error (a close by the server is Io), then the
// queue ends. Stops at once when the receiver is gone. The reader only reads from `socket`; the
// session writes to it from the same strand.
[[nodiscard]] asio::awaitable<void> reader_task(std::shared_ptr<asio::ip::tcp::socket> socket,
                                                std::shared_ptr<const ovriddec::CipherContext> context,
                                                FrameSender frames);

}  // namespace ovrid_client::proto
