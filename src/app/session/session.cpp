/*
 * Runs the background work of one login. Each tracked task is kept as a handle in tasks_, and the
 * hunt slot holds a second handle to the same task, so the hunt can be aborted through either. A
 * new hunt replaces the old one and takes the next start number. Stopping the hunt also freezes a
 * snapshot, which bars further hunts while it is set. An aborted task stays in tasks_ until it has
 * finished and a later start prunes it.
 */
#include "app/session/session.hpp"

#include <algorithm>
#include <tuple>

#include "hunt/run.hpp"

namespace ovrid_gui::app::session {

// make() gives both queue ends at once; delegating lets that one result fill two members.
Session::Session(ClientHandle client_handle, LoginToSave login, asio::any_io_executor executor,
                 vocab::ClockHandle clock)
    : Session(std::move(client_handle), std::move(login), std::move(executor), std::move(clock),
              std::make_from_tuple<QueueEnds>(vocab::OutcomeQueue<vocab::ActionOutcome>::make())) {}

Session::Session(ClientHandle client_handle, LoginToSave login, asio::any_io_executor executor,
                 vocab::ClockHandle clock, QueueEnds queue)
    : app_messages_tx(std::move(queue.sender)),
      app_messages(std::move(queue.receiver)),
      login_to_save(std::move(login)),
      client(std::move(client_handle)),
      executor_(std::move(executor)),
      clock_(std::move(clock)) {}

Session::~Session() {
  // The hunt needs no abort of its own, since its handle is in tasks_ too; the update task's is
  // not.
  for (const TaskHandle& task : tasks_) task.abort();
  if (update_task) update_task->abort();
}

void Session::start_hunt(vocab::HuntMode mode, bool auto_hunt) {
  // A refused start returns before hunt_starts moves, which is how App::toggle_auto_hunt tells it
  // from a real one.
  if (!gui || frozen_snapshot) return;
  hunt::HuntSettingsReceiver settings = gui->hunt_settings_watch.subscribe();
  abort_hunt();
  const std::uint64_t start_number = ++hunt_starts;
  prune_finished();
  TaskHandle handle(executor_);
  handle.start(hunt::run(hunt::HuntStart{
      .client = client,
      .report = app_messages_tx,
      .outcomes = app_messages_tx,
      .settings = std::move(settings),
      .start_number = start_number,
      .mode = mode,
      .auto_hunt = auto_hunt,
      .timings = {.clock = clock_},
  }));
  tasks_.push_back(handle);
  hunt_task = HuntRecord{std::move(handle), start_number, mode.attacks_player(), mode.target()};
}

void Session::resume_hunt(bool auto_hunt) {
  if (!auto_hunt) return;
  // Without interface state this check is skipped, and start_hunt then does nothing.
  if (gui && pending::move_permission(gui->requests, *client->build_snapshot()) != pending::MovePermission::Free) return;
  start_hunt(hunt::RESUMED_HUNT, true);
}

void Session::abort_hunt() {
  if (!hunt_task) return;
  hunt_task->task.abort();
  hunt_task.reset();
}

void Session::stop_hunt(std::chrono::steady_clock::time_point now) {
  abort_hunt();
  frozen_snapshot = client->build_snapshot();
  frozen_at = now;
  if (gui) {
    gui->stay.hunting = false;
    gui->stay.leaving = true;
  }
}

bool Session::freeze_over(std::chrono::steady_clock::time_point now) const {
  return !frozen_snapshot || now - frozen_at >= FREEZE_HOLD;
}

std::optional<LoginToSave> Session::take_login_to_save(const ovrid_client::client::ClientState& state) {
  if (!state.status.is<ovrid_client::client::ClientStatus::CharacterList>()) return std::nullopt;
  return std::exchange(login_to_save, std::nullopt);
}

std::size_t Session::running_count() const {
  return static_cast<std::size_t>(std::ranges::count_if(tasks_, [](const TaskHandle& task) { return !task.finished(); }));
}

void Session::prune_finished() {
  std::erase_if(tasks_, [](const TaskHandle& task) { return task.finished(); });
}

}  // namespace ovrid_gui::app::session
