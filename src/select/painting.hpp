#pragma once
// The select screen's painters. They draw only what the layout gives them, from filled
// rectangles, pictures and text, computed afresh each frame from the time and fixed hashes.

#include <cstdint>
#include <string_view>

#include "paint/painter.hpp"
#include "select/card_layout.hpp"

namespace ovrid_gui::select {

// n XOR (n >> 13) on 32 bits, the hash every animated piece is keyed by.
[[nodiscard]] constexpr std::uint32_t mix(std::uint32_t n) { return n ^ (n >> 13); }

void paint_backdrop(paint::Painter& painter, const Rect& screen, double time);
void paint_tower(paint::Painter& painter, float centre_x, float horizon_y, float height);
void paint_pedestal(paint::Painter& painter, const CardPlace& place, bool chosen, bool hovered);
void paint_card(paint::Painter& painter, const CardPlace& place, const CharacterEntry& entry, bool chosen,
                bool hovered, double time);
void paint_vacant_mark(paint::Painter& painter, const CardPlace& place);

// Plain text whose bottom edge is centred on (x, y).
void paint_centred_text(paint::Painter& painter, float x, float y, std::string_view text, float size,
                        paint::Colour colour);

}  // namespace ovrid_gui::select
