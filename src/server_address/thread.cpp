/*
 * Runs address fetches on a thread of their own and passes the results through a mutex-guarded
 * queue. The thread sends and then closes the sending end, while the application polls try_receive
 * and finished. Dropping the receiver closes its end, then requests the stop and joins the thread.
 */
#include "server_address/thread.hpp"

#include <condition_variable>

namespace ovrid_gui::server_address {
namespace {

// Sleeps for `wait` unless a stop is requested first; true when the whole wait passed.
bool sleep_unless_stopped(std::chrono::milliseconds wait, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  // Nobody notifies this condition variable; only the stop token ends the wait early. The
  // predicate is always false, so wait_for returns false for a time-out and a stop alike, and the
  // token tells them apart.
  return !woken.wait_for(lock, stop, wait, [] { return false; }) && !stop.stop_requested();
}

}  // namespace

bool AddressChannel::send(AddressMessage message) {
  std::lock_guard lock(mutex_);
  if (receiver_closed_) return false;
  queue_.push_back(std::move(message));
  return true;
}

void AddressChannel::close_sender() {
  std::lock_guard lock(mutex_);
  sender_closed_ = true;
}

void AddressChannel::close_receiver() {
  std::lock_guard lock(mutex_);
  receiver_closed_ = true;
  // Messages nobody will take are dropped, and later sends are refused.
  queue_.clear();
}

std::optional<AddressMessage> AddressChannel::try_receive() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  auto message = std::move(queue_.front());
  queue_.pop_front();
  return message;
}

bool AddressChannel::sender_closed() const {
  std::lock_guard lock(mutex_);
  // Messages sent before the close still count, so the last address is not missed by a caller that
  // stops polling once this is true.
  return sender_closed_ && queue_.empty();
}

ServerAddressReceiver::ServerAddressReceiver(std::shared_ptr<AddressChannel> channel, std::jthread thread)
    : channel_(std::move(channel)), thread_(std::move(thread)) {}

ServerAddressReceiver::~ServerAddressReceiver() {
  // A moved-from receiver has no channel left to close.
  if (channel_) channel_->close_receiver();
  // thread_'s own destructor then requests the stop and joins.
}

std::optional<AddressMessage> ServerAddressReceiver::try_receive() { return channel_->try_receive(); }

bool ServerAddressReceiver::finished() const { return channel_->sender_closed(); }

void server_address_thread(const FetchSetup& setup, AddressChannel& channel, std::stop_token stop) {
  for (;;) {
    auto address = fetch_server_address(true, setup, stop);
    // An attempt cut short by a stop is not reported as one that found nothing.
    if (stop.stop_requested()) return;
    const bool found = address.has_value();
    if (!channel.send(std::move(address)) || found) return;
    if (!sleep_unless_stopped(setup.retry_wait, stop)) return;
  }
}

void server_address_refetch_thread(const FetchSetup& setup, AddressChannel& channel, std::stop_token stop) {
  auto address = fetch_server_address(false, setup, stop);
  if (stop.stop_requested()) return;
  (void)channel.send(std::move(address));
}

ServerAddressReceiver spawn_server_address_fetch(FetchKind kind, FetchSetup setup) {
  auto channel = std::make_shared<AddressChannel>();
  // The thread holds its own setup and a share of the channel, so the references passed to the
  // bodies stay valid until it ends.
  std::jthread thread([kind, setup = std::move(setup), channel](std::stop_token stop) {
    if (kind == FetchKind::StartUp) {
      server_address_thread(setup, *channel, stop);
    } else {
      server_address_refetch_thread(setup, *channel, stop);
    }
    // Comes after either body returns, whatever the reason, since finished() depends on it.
    channel->close_sender();
  });
  return ServerAddressReceiver(std::move(channel), std::move(thread));
}

}  // namespace ovrid_gui::server_address
