/*
 * Sends a request body through the session's encoder for its frame kind and hands a write error
 * back as the Step that ends the session; ready_step wraps a Step that needs no waiting.
 */
#include "session/request_steps.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> ready_step(Step step) { co_return step; }

asio::awaitable<Step> write_request(Session& session, proto::FrameKind kind, proto::msg::RequestBody body) {
  if (kind == proto::FrameKind::C1) {
    if (auto written = co_await session.encode_c1(body); !written) co_return std::move(written.error());
  } else if (kind == proto::FrameKind::C4) {
    if (auto written = co_await session.encode_c4(body); !written) co_return std::move(written.error());
  } else {
    // A kind other than C1 or C4 goes out as C3.
    if (auto written = co_await session.encode_c3(body); !written) co_return std::move(written.error());
  }
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
