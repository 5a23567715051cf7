/*
 * Keeps what belongs to one login and decides when parts of it are given up: finished task
 * handles, the frozen view after its hold, and the login to save once the character list shows.
 */
#include "app/session.hpp"

#include <algorithm>
#include <tuple>

namespace ovrid_gui::app::session {

// Both queue ends must come from one make() call, so they are made here and passed on together.
Session::Session(ClientHandle client_handle, LoginToSave login, asio::any_io_executor executor)
    : Session(std::move(client_handle), std::move(login), std::move(executor),
              std::make_from_tuple<QueueEnds>(OutcomeQueue<ActionOutcome>::make())) {}

Session::Session(ClientHandle client_handle, LoginToSave login, asio::any_io_executor executor, QueueEnds queue)
    : client(std::move(client_handle)),
      app_messages_tx(std::move(queue.sender)),
      app_messages(std::move(queue.receiver)),
      login_to_save(std::move(login)),
      executor_(std::move(executor)) {}

Session::~Session() {
  for (const TaskHandle& task : tasks_) task.abort();
}

void Session::freeze(std::chrono::steady_clock::time_point now) {
  frozen_snapshot = client->build_snapshot();
  frozen_at = now;
}

bool Session::freeze_over(std::chrono::steady_clock::time_point now) const {
  return !frozen_snapshot || now - frozen_at >= FREEZE_HOLD;
}

std::optional<LoginToSave> Session::take_login_to_save(const ovrid_client::client::ClientState& state) {
  if (!state.status.is<ovrid_client::client::ClientStatus::CharacterList>()) return std::nullopt;
  // The exchange empties the field, so a second call yields nothing even while the list still
  // shows.
  return std::exchange(login_to_save, std::nullopt);
}

std::size_t Session::running_count() const {
  // Finished tasks stay in tasks_ until the next spawn prunes them, so they are left out here.
  return static_cast<std::size_t>(std::ranges::count_if(tasks_, [](const TaskHandle& task) { return !task.finished(); }));
}

void Session::prune_finished() {
  std::erase_if(tasks_, [](const TaskHandle& task) { return task.finished(); });
}

}  // namespace ovrid_gui::app::session
