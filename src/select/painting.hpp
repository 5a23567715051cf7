#pragma once
// The select screen's painters. They draw only what the layout gives them, from filled
// rectangles and text, computed afresh each frame from the time and fixed hashes.

#include <cstdint>
#include <string_view>

#include "select/card_layout.hpp"

struct ImDrawList;

namespace ovrid_gui::select {

// n XOR (n >> 13) on 32 bits, the hash every animated piece is keyed by.
[[nodiscard]] constexpr std::uint32_t mix(std::uint32_t n) { return n ^ (n >> 13); }

void paint_backdrop(ImDrawList& painter, const Rect& screen, double time);
void paint_tower(ImDrawList& painter, float centre_x, float horizon_y, float height);
void paint_pedestal(ImDrawList& painter, const CardPlace& place, bool chosen, bool hovered);
void paint_card(ImDrawList& painter, const CardPlace& place, const CharacterEntry& entry, bool chosen, bool hovered,
                double time);
void paint_vacant_mark(ImDrawList& painter, const CardPlace& place);

// Text whose bottom edge is centred on (x, y), over a black shadow one point right and down.
void paint_shadowed_text(ImDrawList& painter, float x, float y, std::string_view text, float size,
                         std::uint32_t colour, float fade = 1.0f);
// Plain text whose bottom edge is centred on (x, y).
void paint_centred_text(ImDrawList& painter, float x, float y, std::string_view text, float size,
                        std::uint32_t colour);

}  // namespace ovrid_gui::select
