#pragma once
// One login: the client handle of that login, the app_messages queue its tasks post on, and the
// tracked tasks themselves. Dropping the record aborts every task it keeps; the UI thread alone
// owns and changes it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <asio/any_io_executor.hpp>

#include "app/tracked_task.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::app::session {

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;
using ovrid_client::client::Snapshot;

struct LoginToSave {
  std::string account;
  std::string password;
  friend bool operator==(const LoginToSave&, const LoginToSave&) = default;
};

class Session {
 public:
  Session(ClientHandle client, LoginToSave login, asio::any_io_executor executor);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts one action task: `make_body` gets a clone of the client and gives the body, whose one
  // outcome lands on app_messages. Finished handles are pruned first.
  template <class MakeBody>
  void spawn_tracked(MakeBody make_body) {
    prune_finished();
    TaskHandle handle(executor_);
    handle.start(make_body(client), app_messages_tx);
    tasks_.push_back(std::move(handle));
  }

  // The handles of the tasks that were running at the last spawn, and of those started since.
  [[nodiscard]] std::size_t tracked_count() const { return tasks_.size(); }
  [[nodiscard]] std::size_t running_count() const;

  // Keeps the world on screen while the character leaves or the program quits.
  void freeze(std::chrono::steady_clock::time_point now);
  // The frozen snapshot is absent, or at least 2 s old.
  [[nodiscard]] bool freeze_over(std::chrono::steady_clock::time_point now) const;

  // The login once the character list shows; none before and ever after.
  [[nodiscard]] std::optional<LoginToSave> take_login_to_save(const ovrid_client::client::ClientState& state);

  ClientHandle client;
  OutcomeSender app_messages_tx;
  OutcomeReceiver app_messages;
  std::optional<Snapshot> frozen_snapshot;
  std::chrono::steady_clock::time_point frozen_at{};
  std::optional<std::string> entering_name;
  // The world is on screen: from the first in-world frame with an own character until the list
  // shows again after the hold (the in-world interface state takes this place when it exists).
  bool world_shown = false;
  std::optional<LoginToSave> login_to_save;
  bool address_refetched = false;

 private:
  struct QueueEnds;
  Session(ClientHandle client, LoginToSave login, asio::any_io_executor executor, QueueEnds queue);
  void prune_finished();

  asio::any_io_executor executor_;
  std::vector<TaskHandle> tasks_;
};

struct Session::QueueEnds {
  OutcomeSender sender;
  OutcomeReceiver receiver;
};

// How long the world stays on screen after the freeze.
inline constexpr std::chrono::seconds FREEZE_HOLD{2};

}  // namespace ovrid_gui::app::session
