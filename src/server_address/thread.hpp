#pragma once
// The threads that fetch the published server address and the channel they answer on.
//
// The start-up thread tries until it finds an address, sending none after each failed attempt and
// waiting between attempts; the re-fetch thread asks the network once. Dropping the receiver stops
// either thread at once, in a wait or in a transfer.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "server_address/fetch.hpp"

namespace ovrid_gui::server_address {

// One message: the address with its port, or none for an attempt that found nothing.
using AddressMessage = std::optional<std::string>;

// Unbounded queue from one fetch thread to the application.
class AddressChannel {
 public:
  // False once the receiving end is gone.
  bool send(AddressMessage message);
  void close_sender();
  void close_receiver();
  [[nodiscard]] std::optional<AddressMessage> try_receive();
  [[nodiscard]] bool sender_closed() const;

 private:
  mutable std::mutex mutex_;
  std::deque<AddressMessage> queue_;
  bool sender_closed_ = false;
  bool receiver_closed_ = false;
};

// The application's end of `server_address_channel`; owns the thread and stops it when dropped.
class ServerAddressReceiver {
 public:
  ServerAddressReceiver(std::shared_ptr<AddressChannel> channel, std::jthread thread);
  ServerAddressReceiver(ServerAddressReceiver&&) = default;
  ServerAddressReceiver& operator=(ServerAddressReceiver&&) = default;
  ~ServerAddressReceiver();

  // The next waiting message without blocking; none when nothing waits.
  [[nodiscard]] std::optional<AddressMessage> try_receive();
  // The thread has ended and every message was taken.
  [[nodiscard]] bool finished() const;

 private:
  std::shared_ptr<AddressChannel> channel_;
  std::jthread thread_;  // last, so it is stopped and joined first
};

// Start-up body: fetch (cache age honoured), send, and after a none wait and try again.
void server_address_thread(const FetchSetup& setup, AddressChannel& channel, std::stop_token stop);
// One-shot body: always ask the network first (the cache is only the fallback), send once.
void server_address_refetch_thread(const FetchSetup& setup, AddressChannel& channel, std::stop_token stop);

enum class FetchKind { StartUp, Refetch };

// Runs one of the two bodies on a thread of its own. Failing to start a thread is fatal.
[[nodiscard]] ServerAddressReceiver spawn_server_address_fetch(FetchKind kind, FetchSetup setup = default_fetch_setup());

}  // namespace ovrid_gui::server_address
