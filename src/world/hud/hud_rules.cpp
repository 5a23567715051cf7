/*
 * Holds the HUD bar's decisions as pure functions of their arguments, so they need no ImGui
 * context.
 */
#include "world/hud/hud_rules.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ovrid_gui::world::hud {
namespace {

using Reading = ovrid_client::client::LatencyMark::Reading;

constexpr std::uint32_t GREY = 0xff787070;
constexpr std::uint32_t GREEN = 0xff50c840;
constexpr std::uint32_t YELLOW = 0xff30c8e8;
constexpr std::uint32_t RED = 0xff4040e0;
constexpr std::uint32_t FAST_MS = 80;
constexpr std::uint32_t SLOW_MS = 200;
constexpr std::int64_t SILENCE_S = 24;

}  // namespace

PingLook ping_look(const std::optional<Reading>& reading) {
  if (!reading) return {"-- ms", GREY};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(reading->elapsed).count();
  // Silence is tested before the state, so it shows even without a measured value. Seconds are cut
  // to whole numbers: 24.9 still passes, 25 turns red.
  if (seconds > SILENCE_S) return {std::to_string(seconds) + " 秒无响应", RED};
  if (reading->state != ovrid_client::client::LatencyMark::MEASURED) return {"-- ms", GREY};
  const std::uint32_t t = reading->value;
  // 79 ms is green, 80 and 199 are yellow, 200 is red.
  return {std::to_string(t) + " ms", t < FAST_MS ? GREEN : t < SLOW_MS ? YELLOW : RED};
}

float gauge_fill_width(std::uint16_t value, std::uint16_t maximum, float width) {
  if (maximum == 0) return 0;
  // 30 of 120 on a width of 64 fills 16; 70 of 50 is capped at the full 64.
  const float ratio = std::min(static_cast<float>(value) / static_cast<float>(maximum), 1.0F);
  return std::round(width * ratio);
}

std::string gauge_tooltip(std::string_view label, std::uint16_t value, std::uint16_t maximum) {
  return std::string(label) + " " + std::to_string(value) + "/" + std::to_string(maximum);
}

bool shows_merle(std::uint8_t class_byte, const ovrid_client::world::Inventory& inventory) {
  if (class_byte < 128 || class_byte > 159) return false;
  const auto* item = ovrid_client::world::item_in(inventory, 1);
  // An empty slot gives null, which must be ruled out before the item is read.
  return item != nullptr && item->group == 13 && item->index == 5;
}

}  // namespace ovrid_gui::world::hud
