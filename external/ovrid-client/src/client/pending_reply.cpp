/*
 * Treats all waiting replies as one group, visiting each slot to expire it or to find the next
 * moment that needs attention.
 */
#include "ovrid_client/client/pending_reply.hpp"

#include <algorithm>

namespace ovrid_client::client {

// The visitor supplies each slot with the answer to send if its time has passed.
void PendingReplies::expire(Clock::time_point now) {
  for_each_slot([now](auto& slot, auto answer) { slot.expire(now, std::move(answer)); });
}

// Gives nothing when no slot has a deadline; otherwise the earliest one, the time by which expire
// should run again.
std::optional<PendingReplies::Clock::time_point> PendingReplies::next_deadline() {
  std::optional<Clock::time_point> earliest;
  for_each_slot([&earliest](auto& slot, const auto&) {
    if (const auto deadline = slot.deadline(); deadline && (!earliest || *deadline < *earliest)) {
      earliest = deadline;
    }
  });
  return earliest;
}

// One armed slot is enough, and a purchase counts as well as the opening of a window.
bool PendingReplies::npc_window_busy() const {
  return pending_shop.armed() || pending_npc_talk.armed() || pending_warehouse.armed() || pending_buy.armed() ||
         pending_chaos_machine.armed() || pending_trainer.armed() || pending_mixing_npc.armed();
}

}  // namespace ovrid_client::client
