#include "app/action/quit_task.hpp"

namespace ovrid_gui::app::action {

using ovrid_client::client::ClientStatus;

asio::awaitable<void> quit(std::shared_ptr<ovrid_client::client::Client> client) {
  // The handle's quit only queues the command; the client ends some time after.
  co_await client->quit();
  if (client->build_snapshot()->status.is<ClientStatus::Stopped>()) co_return;
  for (;;) {
    std::optional<ovrid_client::client::Snapshot> next = co_await client->next_snapshot();
    if (!next || (*next)->status.is<ClientStatus::Stopped>()) co_return;
  }
}

}  // namespace ovrid_gui::app::action
