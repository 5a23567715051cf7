#pragma once
// The hunt's pauses and its patience, on a clock of the caller's choosing: the program uses the
// steady clock and these figures, tests a clock they step or shorter periods.

#include <chrono>
#include <memory>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_gui::hunt {

struct HuntTimings {
  using Duration = std::chrono::steady_clock::duration;

  std::shared_ptr<ovrid_client::client::ClientClock> clock = ovrid_client::client::steady_client_clock();
  // Between passes that found nothing to attack, and after an attack answered "walking".
  Duration idle_pause = std::chrono::milliseconds(300);
  Duration walking_pause = std::chrono::milliseconds(300);
  // The longest wait for the snapshot that shows a potion's mana.
  Duration potion_wait = std::chrono::milliseconds(500);
  // How long an auto-hunt looks for a monster before it gives up.
  Duration give_up = std::chrono::seconds(10);
};

}  // namespace ovrid_gui::hunt
