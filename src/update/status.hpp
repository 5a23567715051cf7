#pragma once
// The update state as the update task writes it and the frame update reads it.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace ovrid_gui::update {

inline constexpr std::uint8_t idle_state = 255;

struct UpdateState {
  std::uint8_t value = idle_state;
  std::vector<std::string> data;  // what goes with the state value
};

// Shared between the update task and the UI thread; the mutex is held only to copy or take.
struct UpdateStatus {
  std::mutex mutex;
  UpdateState state;
  std::vector<std::string> notices;  // taken and emptied by the frame update
};

}  // namespace ovrid_gui::update
