#pragma once
// One login: the client handle of that login, the app_messages queue its tasks post on, the
// tracked tasks themselves, the hunt and update slots and, while the character is in the world,
// its interface state. Dropping the record aborts every task it keeps; the UI thread alone owns
// and changes it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <asio/any_io_executor.hpp>

#include "world/gui_state.hpp"
#include "app/session/tracked_task.hpp"
#include "ovrid_client/client/client.hpp"
#include "vocab/clock.hpp"

namespace ovrid_gui::app::session {

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;
using ovrid_client::client::Snapshot;
using world::GuiState;
using ovrid_client::ObjectId;

struct LoginToSave {
  std::string account;
  std::string password;
  friend bool operator==(const LoginToSave&, const LoginToSave&) = default;
};

// The running hunt: its task, the start number it reports with, and the target it was started on.
struct HuntRecord {
  TaskHandle task;
  std::uint64_t start_number = 0;
  bool attacks_player = false;
  ObjectId target = 0;
};

class Session {
 public:
  // The hunts go by `clock`: the application's.
  Session(ClientHandle client, LoginToSave login, asio::any_io_executor executor,
          vocab::ClockHandle clock = ovrid_client::client::steady_client_clock());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts one action task: `make_body` gets a clone of the client and gives the body, whose one
  // outcome (if it has one) lands on app_messages. Finished handles are pruned first.
  template <class MakeBody>
  void spawn_tracked(MakeBody make_body) {
    prune_finished();
    TaskHandle handle(executor_);
    auto body = make_body(client);
    if constexpr (std::is_same_v<decltype(body), asio::awaitable<void>>) {
      handle.start(std::move(body));
    } else {
      handle.start(std::move(body), app_messages_tx);
    }
    tasks_.push_back(std::move(handle));
  }

  // The handles of the tasks that were running at the last spawn, and of those started since.
  [[nodiscard]] std::size_t tracked_count() const { return tasks_.size(); }
  [[nodiscard]] std::size_t running_count() const;

  // Starts a hunt in place of the running one; nothing without the interface state or while
  // leaving. `mode` as vocab::UserAction::StartHunt carries it.
  void start_hunt(vocab::HuntMode mode, bool auto_hunt);
  // A resumed hunt, when the switch is on and nothing blocks walking.
  void resume_hunt(bool auto_hunt);
  // Aborts the running hunt, if any.
  void abort_hunt();
  // Stops the hunt and keeps the world on screen while the character leaves or the program quits.
  void stop_hunt(std::chrono::steady_clock::time_point now);
  // The frozen snapshot is absent, or at least 2 s old.
  [[nodiscard]] bool freeze_over(std::chrono::steady_clock::time_point now) const;

  // The update task of this login, in place of any running one.
  template <class Body>
  void start_update_task(Body body) {
    if (update_task) update_task->abort();
    update_task.emplace(executor_);
    update_task->start(std::move(body));
  }

  // The login once the character list shows; none before and ever after.
  [[nodiscard]] std::optional<LoginToSave> take_login_to_save(const ovrid_client::client::ClientState& state);

  std::optional<GuiState> gui;
  OutcomeSender app_messages_tx;
  OutcomeReceiver app_messages;
  std::optional<Snapshot> frozen_snapshot;
  std::chrono::steady_clock::time_point frozen_at{};
  std::optional<std::string> entering_name;
  // Subscribed before the entry request, so the entry's own events reach the world's state.
  std::optional<ovrid_client::client::EventReceiver> entry_events;
  std::optional<LoginToSave> login_to_save;
  std::optional<HuntRecord> hunt_task;
  ClientHandle client;
  std::uint64_t hunt_starts = 0;  // the start number of the latest hunt; the first is 1
  std::optional<TaskHandle> update_task;
  bool address_refetched = false;

 private:
  struct QueueEnds;
  Session(ClientHandle client, LoginToSave login, asio::any_io_executor executor, vocab::ClockHandle clock,
          QueueEnds queue);
  void prune_finished();

  asio::any_io_executor executor_;
  vocab::ClockHandle clock_;
  std::vector<TaskHandle> tasks_;
};

struct Session::QueueEnds {
  OutcomeSender sender;
  OutcomeReceiver receiver;
};

// How long the world stays on screen after the freeze.
inline constexpr std::chrono::seconds FREEZE_HOLD{2};

}  // namespace ovrid_gui::app::session
