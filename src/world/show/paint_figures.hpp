#pragma once
// The world frame's map content over the interface state: what stands on the map, drawn from the
// drawn positions and the effect records the state keeps.

#include <optional>

#include "world/gui_state.hpp"
#include "figures/paint_mobs.hpp"

namespace ovrid_gui::world::show {

using ovrid_client::client::ClientState;

// The scene of one frame; `time` is the toolkit's clock in seconds.
[[nodiscard]] figures::MapScene map_scene(const GuiState& gui, const ClientState& snapshot, const paint::Rect& view,
                                              const ovrid_client::data::ItemAttrs* item_attrs,
                                              std::optional<paint::Point> pointer, Instant now, float time);

// After the terrain, once a frame.
void paint_mobs(paint::Painter& painter, const GuiState& gui, const ClientState& snapshot, const paint::Rect& view,
                const ovrid_client::data::ItemAttrs* item_attrs, std::optional<paint::Point> pointer, Instant now,
                float time, const figures::MapLayers& layers = {});

}  // namespace ovrid_gui::world::show
