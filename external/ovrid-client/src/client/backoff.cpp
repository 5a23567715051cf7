/*
 * Picks the wait before the next reconnect from a table of base delays and spreads it by a random
 * factor.
 */
#include "ovrid_client/client/backoff.hpp"

#include <algorithm>
#include <chrono>

namespace ovrid_client::client {

Timings::Duration reconnect_delay(std::uint64_t& attempt, std::mt19937_64& random, const Timings& timings) {
  // Attempts past the table's end stay on its last entry: with 5 entries, attempt 7 reads index 4.
  // The table must hold at least one entry, or size() - 1 wraps round.
  const auto index = std::min<std::uint64_t>(attempt, timings.backoff.size() - 1);
  ++attempt;
  // A base of 10 s gives a wait between 8 and 12 s.
  std::uniform_real_distribution<double> factor{0.8, 1.2};
  const std::chrono::duration<double, std::nano> base = timings.backoff[index];
  return std::chrono::duration_cast<Timings::Duration>(base * factor(random));
}

}  // namespace ovrid_client::client
