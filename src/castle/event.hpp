#pragma once
// What the interface keeps of the Castle: the entry window, the countdown the server announces and
// the result.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "square/entry.hpp"

namespace ovrid_gui::castle {

using Instant = std::chrono::steady_clock::time_point;

inline constexpr std::chrono::seconds COUNTDOWN_TIME{30};

struct CastleResult {
  std::string name;  // not shown
  std::uint32_t score = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
  bool success = false;
  friend bool operator==(const CastleResult&, const CastleResult&) = default;
};

// The server's score record; its flag is the success.
[[nodiscard]] CastleResult result_of(const ovrid_client::proto::msg::EventScore& score);

struct CastleEvent {
  std::optional<CastleResult> result;  // present: the result window is open
  std::uint8_t countdown_kind = 0;     // 0 to 4
  std::optional<Instant> countdown_start;
  bool entry_open = false;
  ovrid_client::ObjectId npc = 0;  // who opened the entry window
  bool busy = false;               // an entry request is on its way
  friend bool operator==(const CastleEvent&, const CastleEvent&) = default;
};

inline constexpr std::array<square::Band, 7> CASTLE_SPECIAL_BANDS{{
    {10, 60}, {61, 110}, {111, 160}, {161, 210}, {211, 260}, {261, 310}, {311, square::OPEN_BAND}}};
inline constexpr std::array<square::Band, 7> CASTLE_OTHER_BANDS{{
    {15, 80}, {81, 130}, {131, 180}, {181, 230}, {231, 280}, {281, 330}, {331, square::OPEN_BAND}}};
inline constexpr square::BandTable CASTLE_BANDS{CASTLE_SPECIAL_BANDS, CASTLE_OTHER_BANDS};

// The cloak that admits to a castle: its level names the castle.
inline constexpr ovrid_client::proto::msg::ItemCode CASTLE_CLOAK{13, 18};

// The log line of a click on the own row without a fitting cloak.
inline constexpr std::string_view MISSING_CLOAK_TEXT = "透明披风的等级不符";

// The cloak levels that admit to a castle, in the order they are tried: its own number; castle 7
// also takes a cloak of 6.
struct CloakLevels {
  std::uint8_t first = 0;
  std::optional<std::uint8_t> second;
  friend bool operator==(const CloakLevels&, const CloakLevels&) = default;
};
[[nodiscard]] CloakLevels castle_cloak_levels(std::uint8_t castle);

// "第2城堡(61-110等级)": no blank after 第, unlike the Square.
[[nodiscard]] std::string castle_row_text(std::uint8_t number, const square::Band& band);

void on_timer(CastleEvent& event, std::uint8_t kind, Instant now);
// Whole seconds since the countdown started, while under 30; after that the start is dropped.
[[nodiscard]] std::optional<std::uint32_t> timer_elapsed(CastleEvent& event, Instant now);

[[nodiscard]] std::optional<std::string> entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal);

}  // namespace ovrid_gui::castle
