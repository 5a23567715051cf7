#include "ovrid_client/sync/detail/park.hpp"

#include <asio/post.hpp>

#include <algorithm>

namespace ovrid_client::sync::detail {

void WaiterList::remove(const WakeSlot* slot) {
  std::erase_if(slots_, [slot](const std::weak_ptr<WakeSlot>& entry) {
    const auto live = entry.lock();
    return !live || live.get() == slot;
  });
}

WakeSlotPtr WaiterList::take_one() {
  while (!slots_.empty()) {
    auto slot = slots_.front().lock();
    slots_.pop_front();
    if (slot) {
      slot->woken = true;
      return slot;
    }
  }
  return nullptr;
}

WakeSlots WaiterList::take_all() {
  WakeSlots taken;
  taken.reserve(slots_.size());
  for (const auto& entry : slots_) {
    if (auto slot = entry.lock()) {
      slot->woken = true;
      taken.push_back(std::move(slot));
    }
  }
  slots_.clear();
  return taken;
}

void wake(const WakeSlotPtr& slot) {
  if (slot) {
    asio::post(slot->timer.get_executor(), [slot] { slot->timer.cancel(); });
  }
}

void wake(const WakeSlots& slots) {
  for (const auto& slot : slots) {
    wake(slot);
  }
}

}  // namespace ovrid_client::sync::detail
