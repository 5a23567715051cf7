#pragma once
// The 8 by 8 guild mark: its 16 colours and its painter.

#include <array>
#include <cstdint>
#include <optional>

#include "ovrid_client/proto/msg/social_records.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::guild {

using GuildMark = ovrid_client::proto::msg::GuildMark;

inline constexpr std::size_t MARK_SIDE = 8;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// Index 0 is reached only through the low four bits of a non-zero cell.
inline constexpr std::array<Rgb, 16> GUILD_MARK_PALETTE{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0x80, 0x80, 0x80}, {0xff, 0xff, 0xff},
    {0xff, 0x00, 0x00}, {0xff, 0x80, 0x00}, {0xff, 0xff, 0x00}, {0x80, 0xff, 0x00},
    {0x00, 0xff, 0x00}, {0x00, 0xff, 0x80}, {0x00, 0xff, 0xff}, {0x00, 0x80, 0xff},
    {0x00, 0x00, 0xff}, {0x80, 0x00, 0xff}, {0xff, 0x00, 0xff}, {0xff, 0x00, 0x80},
}};

// The opaque colour of a palette index (its low four bits).
[[nodiscard]] paint::Colour palette_colour(std::uint8_t index);
// The colour a cell is painted in; none for an empty cell (0).
[[nodiscard]] std::optional<paint::Colour> cell_colour(std::uint8_t cell);

// Every non-empty cell as a square of side `cell` from (x, y), its corners on whole physical
// pixels.
void paint_mark(paint::Painter& painter, float x, float y, float cell, const GuildMark& mark);

}  // namespace ovrid_gui::guild
