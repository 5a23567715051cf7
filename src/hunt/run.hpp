#pragma once
// The auto-hunt task: fights on the player's behalf until a stop condition, then posts one
// HuntEnded on app_messages; a cancelled hunt posts nothing.

#include <cstdint>
#include <memory>

#include <asio/awaitable.hpp>

#include "app/outcome_queue.hpp"
#include "app/action_outcome.hpp"
#include "hunt/settings.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::hunt {

using OutcomeSender = app::OutcomeQueue<app::ActionOutcome>::Sender;

// Mode bits: low 16 the chosen target's id, bit 16 that target is a player, top byte 1 for a
// chosen target and 2 for a resumed hunt without one.
inline constexpr std::uint32_t RESUMED_HUNT = 0x2000000;

struct HuntStart {
  std::shared_ptr<ovrid_client::client::Client> client;
  OutcomeSender report;    // the final HuntEnded
  OutcomeSender outcomes;  // the potions it drinks
  HuntSettingsReceiver settings;
  std::uint64_t start_number = 0;
  std::uint32_t mode = 0;
  bool auto_hunt = false;
};

[[nodiscard]] asio::awaitable<void> run(HuntStart start);

}  // namespace ovrid_gui::hunt
