#pragma once
// What the interface keeps of the Square: the entry window, the battle times announced by the
// server, and the result with its ranking.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"

namespace ovrid_gui::square {

using Instant = std::chrono::steady_clock::time_point;
using RankRow = ovrid_client::proto::msg::RankingRow;

// A notice stays this long after its state.
inline constexpr std::chrono::seconds NOTICE_TIME{30};

struct EventRanking {
  std::vector<RankRow> rows;  // in rank order
  std::optional<RankRow> own_row;
  std::optional<std::uint8_t> own_rank;
  friend bool operator==(const EventRanking&, const EventRanking&) = default;
};

struct SquareEvent {
  std::optional<EventRanking> ranking;  // present: the result window is open
  std::optional<Instant> battle_start;
  std::optional<Instant> battle_end;
  std::uint8_t state = 0;  // the last state the server sent, 0 to 2
  std::optional<Instant> state_time;
  bool entry_open = false;
  ovrid_client::ObjectId npc = 0;  // who opened the entry window
  bool busy = false;               // an entry request is on its way
  friend bool operator==(const SquareEvent&, const SquareEvent&) = default;
};

// The server's result: the own row apart, ranked where a row of the list bears its name.
[[nodiscard]] EventRanking ranking_of(const ovrid_client::proto::msg::EventRanking& result);

// A new state: 1 starts the battle in 30 s, 2 ends it in 30 s.
void on_state(SquareEvent& event, std::uint8_t state, Instant now);
// Whole seconds since the state arrived, while under 30; after that the state time is dropped.
[[nodiscard]] std::optional<std::uint32_t> state_elapsed(SquareEvent& event, Instant now);
// A new result replaces the open one; the battle has ended by now at the latest.
void show_event_result(SquareEvent& event, EventRanking ranking, Instant now);

// The log line of a refused entry; none for the refusals that need none.
[[nodiscard]] std::optional<std::string> entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal);

}  // namespace ovrid_gui::square
