#pragma once
// The runner's pause before the next connection attempt.

#include <cstdint>
#include <random>

#include "ovrid_client/client/timings.hpp"

namespace ovrid_client::client {

// The back-off table's pause for `attempt` (the last entry repeats) times a fresh factor in
// [0.8, 1.2); adds 1 to `attempt`.
[[nodiscard]] Timings::Duration reconnect_delay(std::uint64_t& attempt, std::mt19937_64& random,
                                                const Timings& timings);

}  // namespace ovrid_client::client
