#pragma once
// The party panel: up to five members with their life and whereabouts, a "×" to leave or remove,
// and the party chat commands. It only paints; the buttons' clicks are tested on the same rects.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::panels {

inline constexpr std::size_t PARTY_ROWS_SHOWN = 5;
inline constexpr int PARTY_MAX = 5;

struct PartyRow {
  const ovrid_client::proto::msg::PartyMember* member = nullptr;  // into the snapshot's party list
  float life = 0;  // 0 to 1
  bool own = false;
};

// One row per member in the snapshot's order: our own life from the character, the others' from
// the tenths the server sends (at most 10).
[[nodiscard]] std::vector<PartyRow> party_rows(const ovrid_client::client::ClientState& snapshot);

// The rects of the rows shown, at most five.
[[nodiscard]] std::vector<paint::Rect> party_row_rects(const paint::Rect& panel, std::size_t rows);

// We lead the party when the first row is ours.
[[nodiscard]] bool leads_party(std::span<const PartyRow> rows);

struct PartyButton {
  std::size_t row = 0;
  paint::Rect rect;
  friend bool operator==(const PartyButton&, const PartyButton&) = default;
};
// The leader gets a button on every row, anyone else only on their own.
[[nodiscard]] std::vector<PartyButton> party_button_rects(std::span<const PartyRow> rows,
                                                          std::span<const paint::Rect> row_rects, bool leader);

// "HP 25%": the life rounded to a whole percent.
[[nodiscard]] std::string life_percent_text(float life);

void paint_party(paint::Painter& painter, const paint::Rect& panel, std::span<const PartyRow> rows, Pointer pointer);

}  // namespace ovrid_gui::panels
