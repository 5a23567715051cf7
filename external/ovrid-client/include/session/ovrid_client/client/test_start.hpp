#pragma once
// A start for tests only: the same client as start_client, with its durations scaled and its
// random generators seeded and, when given, its clock stepped by the test, so whole sessions run
// in milliseconds and repeat exactly.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>

#include <asio/any_io_executor.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/clock.hpp"
#include "ovrid_client/client/timings.hpp"

namespace ovrid_client::client {

struct EngineTuning {
  Timings timings{};
  std::optional<std::uint64_t> seed{};
  // None: the steady clock.
  std::shared_ptr<ClientClock> clock{};
};

[[nodiscard]] std::expected<std::shared_ptr<Client>, ClientError> start_client_tuned(ClientConfig config,
                                                                                     asio::any_io_executor executor,
                                                                                     EngineTuning tuning);

}  // namespace ovrid_client::client
