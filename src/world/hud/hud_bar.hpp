#pragma once
// The HUD bar, painted every frame inside the row the world view gives it, left to right. It keeps
// nothing itself: a switch click or a merle command replaces the frame's action; the application
// flips and saves the switch, so its new state shows from the next frame.

#include <optional>

#include <imgui.h>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "world/skills/skill_choice.hpp"

namespace ovrid_gui::world::hud {

struct Switches {
  bool auto_hunt = false;
  bool pk = false;
  bool music = false;
  bool sound = false;
};

struct HudBarView {
  const ovrid_client::client::ClientState& snapshot;  // with an own character
  std::optional<ovrid_client::client::LatencyMark::Reading> ping;
  Switches switches;
  skills::CharSaver save;  // for the skill choice
};

void hud_bar(const HudBarView& view, world::GuiState& gui, std::optional<vocab::UserAction>& action);

void paint_gauge(std::string_view label, std::uint16_t value, std::uint16_t maximum, ImU32 fill, ImU32 background);

}  // namespace ovrid_gui::world::hud
