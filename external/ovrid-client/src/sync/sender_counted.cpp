/*
 * Counts senders under the mutex and, when the last one goes, wakes all parked receivers after
 * unlocking.
 */
#include "ovrid_client/sync/detail/sender_ref.hpp"

namespace ovrid_client::sync::detail {

void SenderCounted::add_sender() {
  std::lock_guard lock(mutex);
  ++sender_count;
}

void SenderCounted::remove_sender() {
  WakeSlots woken;
  {
    std::lock_guard lock(mutex);
    if (--sender_count == 0) {
      woken = receivers.take_all();
    }
  }
  wake(woken);
}

}  // namespace ovrid_client::sync::detail
