#pragma once
// The update task of one login. It asks the game server for a newer build once the login is
// answered and, as its mode says, announces it, or downloads it in parts while the player plays,
// installs it as "<exe>.new" and reports it ready for a restart. It never draws: everything it
// has to say goes through the shared UpdateStatus. Aborting it (terminal cancellation) unwinds it
// at its next wait; the update lock and the part file close with it.

#include <chrono>
#include <cstdint>
#include <memory>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/clock.hpp"
#include "update/host.hpp"
#include "update/status.hpp"

namespace ovrid_gui::update::task {

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;

enum class UpdateMode : std::uint8_t {
  Download = 0,    // downloads a valid offer in the background
  Ask = 1,         // announces it; the player starts the download
  NoticeOnly = 2,  // sends the player to the website
};

// The task's waits; tests shrink them.
struct UpdateTiming {
  std::chrono::milliseconds answer_limit{10'000};  // for each offer and part request
  std::chrono::milliseconds retry_pause{5'000};    // before asking again after a failed cycle
  std::chrono::milliseconds lock_poll{15'000};     // while another copy downloads
};

using ClockHandle = std::shared_ptr<ovrid_client::client::ClientClock>;

struct TaskSetup {
  Host host;
  UpdateTiming timing;
  asio::any_io_executor blocking;  // the pool for the installation and the readiness check
  ClockHandle clock = ovrid_client::client::steady_client_clock();  // what the waits go by
};

// The whole task; returns when it has nothing left to do.
[[nodiscard]] asio::awaitable<void> run(ClientHandle client, std::shared_ptr<UpdateStatus> status, UpdateMode mode,
                                        TaskSetup setup);

using PartResult = std::expected<std::vector<std::uint8_t>, ovrid_client::client::UpdateServiceError>;
using AnswerResult = std::expected<ovrid_client::client::UpdateAnswer, ovrid_client::client::UpdateServiceError>;

// The offer request within `limit` on `clock`; a time-out answers NoAnswer.
[[nodiscard]] asio::awaitable<AnswerResult> ask_update(ClientHandle client, ovrid_client::client::UpdateQuery query,
                                                       ClockHandle clock, std::chrono::milliseconds limit);
// One part request within `limit` on `clock`; a time-out answers NoAnswer.
[[nodiscard]] asio::awaitable<PartResult> fetch_part(ClientHandle client, std::uint32_t id, std::uint32_t offset,
                                                     ClockHandle clock, std::chrono::milliseconds limit);

}  // namespace ovrid_gui::update::task
