#pragma once
// The auto-hunt task: fights on the player's behalf until a stop condition, then posts one
// HuntEnded on app_messages; a cancelled hunt posts nothing.

#include <cstdint>
#include <memory>

#include <asio/awaitable.hpp>

#include "vocab/hunt_mode.hpp"
#include "vocab/outcome_queue.hpp"
#include "vocab/action_outcome.hpp"
#include "hunt/settings.hpp"
#include "hunt/timings.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::hunt {

using vocab::OutcomeSender;

// A resumed hunt: the hunt chooses its targets.
inline constexpr vocab::HuntMode RESUMED_HUNT = vocab::HuntMode::hunt_chooses();

// Why a hunt ended by itself: the reason byte of HuntEnded.
enum class HuntEnd : std::uint8_t {
  EnoughKills = 0,       // the seventh experience gain of an auto-hunt
  NoChosenTarget = 1,    // the chosen target is gone and the hunt may not choose its own
  NothingFound = 2,      // no monster for the whole search time
  InSafeZone = 3,        // nothing to go on with, standing in a safe zone
  Dead = 4,
  LeftTheWorld = 5,      // no character, another map, no terrain, or out of the world
  WalkStopped = 6,       // a newer walk took over, or the character is held in place
  WrongWeapons = 7,      // the attack cannot be made with the weapons held
  ClientStopped = 8,
};

struct HuntStart {
  std::shared_ptr<ovrid_client::client::Client> client;
  OutcomeSender report;    // the final HuntEnded
  OutcomeSender outcomes;  // the potions it drinks
  HuntSettingsReceiver settings;
  std::uint64_t start_number = 0;
  vocab::HuntMode mode;
  bool auto_hunt = false;
  HuntTimings timings{};
};

[[nodiscard]] asio::awaitable<void> run(HuntStart start);

}  // namespace ovrid_gui::hunt
