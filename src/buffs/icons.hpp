#pragma once
// Buff icons: a coloured tile with the kind's symbol, a dark clock-hand shade over the part of
// the duration that has passed, a frame, and the whole seconds left below the square. Every size
// scales with the square (30 points for the own buffs, 20 for a summon's).

#include <cstdint>
#include <span>
#include <vector>

#include "buffs/buffs.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::buffs {

// The passed part of the buff, 1 when it has no length; below or at 0 before any time passed.
[[nodiscard]] float elapsed_fraction(const BuffEntry& entry, Instant now);

// The shade as a triangle fan from the square's centre: straight up, then clockwise through the
// passed part of a full turn; empty when no time has passed.
struct Fan {
  std::vector<paint::MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};
[[nodiscard]] Fan elapsed_fan(const BuffEntry& entry, const paint::Rect& square, Instant now);

// The whole seconds until the end, any fraction counted as a second more; 0 once passed.
[[nodiscard]] std::uint64_t seconds_left(const BuffEntry& entry, Instant now);

// One icon per entry, entry i in square i, as far as both go.
void paint_icons(std::span<const BuffEntry> list, paint::Painter& painter, std::span<const paint::Rect> squares,
                 Instant now);

}  // namespace ovrid_gui::buffs
