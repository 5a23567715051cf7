// Stand-in runner until the connecting one lands: it never connects, so the snapshot stays at
// Connecting, and it answers every command at once as a runner between sessions does, until a
// quit or the loss of every handle stops the client.

#include <optional>
#include <utility>

#include "ovrid_client/client/runner.hpp"

namespace ovrid_client::client::runner {

asio::awaitable<void> run(RunnerStart start) {
  CommandReceiver commands = std::move(start.commands);
  const std::shared_ptr<ClientShared> shared = make_client_shared(start);
  for (;;) {
    std::optional<ClientCommand> command = co_await commands.receive();
    if (!command || command->is<ClientCommand::Quit>()) {
      break;
    }
    refuse_without_session(std::move(*command));
  }
  commands.close();
  reset_shared_state(*shared, ClientStatus::Stopped{});
  shared->events.send(ClientEvent::Stopped{});
}

}  // namespace ovrid_client::client::runner
