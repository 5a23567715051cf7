/*
 * Keeps a shared count one higher for as long as a guard holds it, across moves and until
 * destruction.
 */
#include "ovrid_client/client/halt.hpp"

#include <utility>

namespace ovrid_client::client {

HaltGuard::HaltGuard(std::shared_ptr<HaltCount> count) : count_{std::move(count)} {
  if (count_) {
    count_->fetch_add(1);
  }
}

HaltGuard& HaltGuard::operator=(HaltGuard&& other) noexcept {
  // Without this test, a self-move would give up the guard's own count.
  if (this != &other) {
    release();
    count_ = std::move(other.count_);
  }
  return *this;
}

HaltGuard::~HaltGuard() { release(); }

// The pointer is emptied before the count drops, so a second release, or one on a moved-from
// guard, does nothing.
void HaltGuard::release() {
  if (auto count = std::exchange(count_, nullptr)) {
    count->fetch_sub(1);
  }
}

}  // namespace ovrid_client::client
