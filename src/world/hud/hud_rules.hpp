#pragma once
// What the HUD bar shows, decided without a display.

#include <cstdint>
#include <optional>
#include <string>

#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::world::hud {

struct PingLook {
  std::string text;
  std::uint32_t colour = 0;
  friend bool operator==(const PingLook&, const PingLook&) = default;
};

// The response dot's colour and tooltip from the client's keep-alive reading.
[[nodiscard]] PingLook ping_look(const std::optional<ovrid_client::client::LatencyMark::Reading>& reading);

// The gauge's filled width: value over maximum, at most all, none for a maximum of 0.
[[nodiscard]] float gauge_fill_width(std::uint16_t value, std::uint16_t maximum, float width);
[[nodiscard]] std::string gauge_tooltip(std::string_view label, std::uint16_t value, std::uint16_t maximum);

// A merle-keeping class (128 to 159) with the merle (13, 5) in equipment slot 1.
[[nodiscard]] bool shows_merle(std::uint8_t class_byte, const ovrid_client::world::Inventory& inventory);

}  // namespace ovrid_gui::world::hud
