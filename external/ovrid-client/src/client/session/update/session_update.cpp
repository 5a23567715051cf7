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
#include "session/request_steps.hpp"
#include "session/update/update_routes.hpp"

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

namespace update {

void on(Session& session, const M::UpdateAnswer& answer) {
  auto& waiter = session.update_waiters().answer;
  if (!waiter) return;
  auto reply = std::move(*waiter);
  waiter.reset();
  reply.send(answer);
}

void on(Session& session, const M::UpdateChunk& chunk) {
  auto& waiters = session.update_waiters().chunks;
  const auto waiter = std::ranges::find_if(waiters, [&](const Session::ChunkWaiter& w) {
    return w.build == chunk.build_id && w.offset == chunk.offset;
  });
  if (waiter == waiters.end()) return;
  auto reply = std::move(waiter->reply);
  // The last waiter takes the answered one's place.
  if (std::next(waiter) != waiters.end()) *waiter = std::move(waiters.back());
  waiters.pop_back();
  reply.send(chunk_answer(chunk));
}

asio::awaitable<Step> run(Session& session, C::AskUpdate command) {
  if (!update_service_open(session.state())) {
    command.reply.send(std::unexpected(UpdateServiceError{UpdateServiceError::NotConnected}));
    co_return std::nullopt;
  }
  // One query at a time: an older waiter's channel closes unanswered.
  session.update_waiters().answer = std::move(command.reply);
  auto body = proto::msg::build_update_query(command.query.version, command.query.platform_id);
  co_return co_await write_request(session, proto::FrameKind::C1, std::move(body));
}

asio::awaitable<Step> run(Session& session, C::FetchUpdate command) {
  if (!update_service_open(session.state())) {
    command.reply.send(std::unexpected(UpdateServiceError{UpdateServiceError::NotConnected}));
    co_return std::nullopt;
  }
  auto& waiters = session.update_waiters().chunks;
  std::erase_if(waiters, [](const Session::ChunkWaiter& w) { return w.reply.is_closed(); });
  waiters.push_back(Session::ChunkWaiter{std::move(command.reply), command.build_id, command.offset});
  auto body = proto::msg::build_update_chunk_request(command.build_id, command.offset);
  co_return co_await write_request(session, proto::FrameKind::C1, std::move(body));
}

}  // namespace update
}  // namespace ovrid_client::client
