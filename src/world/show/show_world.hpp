#pragma once
// One frame of the world screen: the world tick, the keys, the layout, the ground, the figures
// and effects, the overlays and HUD, the panels and the clicks, in that order, all on one
// instant. It returns the frame's one user action (a later source replaces an earlier one).

#include <functional>
#include <optional>

#include "world/gui_state.hpp"
#include "vocab/pointer_shape.hpp"
#include "vocab/user_action.hpp"
#include "input/frame_input.hpp"
#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/geometry.hpp"
#include "paint/texture_service.hpp"
#include "world/skills/skill_choice.hpp"

namespace ovrid_gui::world::show {

struct Switches {
  bool auto_hunt = false;
  bool pk = false;
  bool music = true;
  bool sound = true;
};

struct WorldFrame {
  paint::Rect region;  // the screen's rectangle
  const ovrid_client::client::ClientState& snapshot;
  world::GuiState& gui;
  ovrid_client::terrain::SharedGrid grid;  // the own map's, as the client gives it this frame; may be none
  Switches switches;
  const ovrid_client::data::ItemAttrs& item_attrs;  // the items' names and sizes
  paint::TextureService* textures = nullptr;  // none: the ground is painted tile by tile
  world::Instant now;
  std::optional<ovrid_client::client::LatencyMark::Reading> ping;  // the HUD's ping cell
  world::skills::CharSaver save;  // saves the character's table when the HUD's skill choice changes
  input::FrameInput* keys = nullptr;  // the frame's key presses for the chat line; none: no chat line
  // The update notice at the top bar's right end, with the action it may give.
  std::function<std::optional<vocab::UserAction>()> update_notice;
  float update_notice_width = 0;  // the notice's width this frame; 0 while none shows
};

struct WorldFrameResult {
  std::optional<vocab::UserAction> action;
  bool settings_changed = false;  // the character's table wants saving
  vocab::PointerShape pointer = vocab::PointerShape::Arrow;  // the grabbing hand while an item is held
};

// Paints into the current toolkit window; nothing without an own character or its drawn point.
[[nodiscard]] WorldFrameResult show_world(const WorldFrame& frame);

}  // namespace ovrid_gui::world::show
