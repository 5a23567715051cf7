#pragma once
// What the skill bar tells a running hunt: whether the player chose a skill to hunt with, and
// which. The interface writes it through a watch; the hunt reads the newest value.

#include <cstdint>

#include "ovrid_client/sync/watch.hpp"

namespace ovrid_gui::hunt {

struct HuntSettings {
  bool skill_chosen = false;
  std::uint8_t skill = 0;
  friend bool operator==(const HuntSettings&, const HuntSettings&) = default;
};

using HuntSettingsSender = ovrid_client::sync::WatchSender<HuntSettings>;
using HuntSettingsReceiver = ovrid_client::sync::WatchReceiver<HuntSettings>;

}  // namespace ovrid_gui::hunt
