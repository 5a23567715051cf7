/*
 * Keeps the running totals of a WaitBudget; a refused wait is not counted, so the totals never
 * pass their limits.
 */
#include "update/limits.hpp"

namespace ovrid_gui::update {

bool WaitBudget::take_busy_wait() {
  if (busy_waits_ >= busy_waits_at_most) return false;
  ++busy_waits_;
  return true;
}

bool WaitBudget::take_lock_wait(std::chrono::milliseconds period) {
  // Reaching the limit exactly is allowed: with 15 s polls the 120th call makes 30 minutes and
  // passes, the 121st fails.
  if (lock_waited_ + period > lock_wait_at_most) return false;
  lock_waited_ += period;
  return true;
}

}  // namespace ovrid_gui::update
