// The update service on the game connection: the query for a newer build and the chunk fetches.
// Their waiters live in the session record without a deadline (the handle sets its own limit), so
// they are answered in every state once the login has been answered.

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;

// Chunk statuses.
constexpr std::uint8_t CHUNK_DATA = 0;
constexpr std::uint8_t CHUNK_BUILD_GONE = 1;
constexpr std::uint8_t CHUNK_BUSY = 2;

// Before the login is answered the server serves nothing.
bool update_service_open(const SessionState& state) {
  return !state.is<SessionState::AwaitGreeting>() && !state.is<SessionState::AwaitAuth>();
}

ReplyTo<std::vector<std::uint8_t>, UpdateServiceError> chunk_answer(ServerMessage::UpdateChunk chunk) {
  const auto& data = chunk.data;
  if (chunk.status == CHUNK_DATA && !data.empty()) return std::move(chunk.data);
  if (chunk.status == CHUNK_BUILD_GONE) return std::unexpected(UpdateServiceError{UpdateServiceError::BuildGone});
  if (chunk.status == CHUNK_BUSY && data.size() >= 2) {
    const std::chrono::milliseconds retry_in{(unsigned{data[0]} << 8) | data[1]};
    return std::unexpected(UpdateServiceError::busy(retry_in));
  }
  return std::unexpected(UpdateServiceError{UpdateServiceError::BadRequest});
}

}  // namespace

asio::awaitable<Step> Session::handle_update_message(const ServerMessage& message) {
  if (const auto* answer = message.get_if<ServerMessage::UpdateAnswer>()) {
    if (update_waiter_) {
      auto waiter = std::move(*update_waiter_);
      update_waiter_.reset();
      waiter.send(*answer);
    }
    co_return std::nullopt;
  }
  const auto* chunk = message.get_if<ServerMessage::UpdateChunk>();
  if (!chunk) co_return std::nullopt;
  const auto waiter = std::ranges::find_if(chunk_waiters_, [&](const ChunkWaiter& w) {
    return w.build == chunk->build_id && w.offset == chunk->offset;
  });
  if (waiter == chunk_waiters_.end()) co_return std::nullopt;
  auto reply = std::move(waiter->reply);
  // The last waiter takes the answered one's place.
  if (std::next(waiter) != chunk_waiters_.end()) *waiter = std::move(chunk_waiters_.back());
  chunk_waiters_.pop_back();
  reply.send(chunk_answer(*chunk));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::ask_update(ClientCommand::AskUpdate command) {
  if (!update_service_open(state_)) {
    command.reply.send(std::unexpected(UpdateServiceError{UpdateServiceError::NotConnected}));
    co_return std::nullopt;
  }
  // One query at a time: an older waiter's channel closes unanswered.
  update_waiter_ = std::move(command.reply);
  const auto body = proto::msg::build_update_query(command.query.version, command.query.platform_id);
  if (auto written = co_await encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

asio::awaitable<Step> Session::fetch_update(ClientCommand::FetchUpdate command) {
  if (!update_service_open(state_)) {
    command.reply.send(std::unexpected(UpdateServiceError{UpdateServiceError::NotConnected}));
    co_return std::nullopt;
  }
  std::erase_if(chunk_waiters_, [](const ChunkWaiter& w) { return w.reply.is_closed(); });
  chunk_waiters_.push_back(ChunkWaiter{std::move(command.reply), command.build_id, command.offset});
  const auto body = proto::msg::build_update_chunk_request(command.build_id, command.offset);
  if (auto written = co_await encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
