#pragma once
// An interface state over a client whose session side the test holds, and what a handler did to
// it: the log lines it added (text and colour) and the sounds it queued.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "world/gui_state.hpp"
#include "client_harness.hpp"

namespace ovrid_gui::test {

struct Logged {
  std::string text;
  std::uint32_t colour = 0;
  friend bool operator==(const Logged&, const Logged&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Logged& line) {
    const char* colour = line.colour == feedback::LOG_RED    ? "red"
                         : line.colour == feedback::LOG_GOLD ? "gold"
                         : line.colour == feedback::LOG_WHISPER_PINK ? "pink"
                                                                : "other";
    return out << colour << " \"" << line.text << '"';
  }
};

// An item held on the pointer, or a move waiting for its answer, from that place.
[[nodiscard]] inline hand::HeldItem held_from(hand::ContainerKind kind, std::uint8_t slot) {
  return {kind, slot, {}, {1, 1}};
}
[[nodiscard]] inline hand::PendingMove move_from(hand::ContainerKind kind) {
  return {held_from(kind, 0), hand::ContainerKind::Inventory, 12};
}

[[nodiscard]] inline Logged red(std::string text) { return {std::move(text), feedback::LOG_RED}; }
[[nodiscard]] inline Logged gold(std::string text) { return {std::move(text), feedback::LOG_GOLD}; }

// Log lines and queued sounds (names, in order).
struct Effect {
  std::vector<Logged> lines;
  std::vector<std::string> sounds;
  friend bool operator==(const Effect&, const Effect&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Effect& effect) {
    out << "lines [";
    for (const Logged& line : effect.lines) out << line << "; ";
    out << "] sounds [";
    for (const std::string& sound : effect.sounds) out << sound << "; ";
    return out << ']';
  }
};

[[nodiscard]] inline Effect nothing() { return {}; }
[[nodiscard]] inline Effect line(Logged logged) { return {{std::move(logged)}, {}}; }
[[nodiscard]] inline Effect sounds(std::vector<std::string> names) { return {{}, std::move(names)}; }

[[nodiscard]] inline Effect effect_of(const world::GuiState& gui) {
  Effect effect;
  for (std::size_t i = 0; i < gui.log.size(); ++i) effect.lines.push_back({gui.log[i].text, gui.log[i].colour});
  for (const sound::QueuedSound& sound : gui.audio.footsteps) effect.sounds.push_back(sound.name);
  return effect;
}

class WithGui : public ::testing::Test {
 protected:
  // What the state took in since the last call; the log and the queue start empty again.
  Effect take_effect() {
    Effect effect = effect_of(gui);
    gui.log = {};
    gui.audio.footsteps.clear();
    return effect;
  }

  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
};

// Runs a handler on a fresh state per row and compares what it did; `apply` gets the state.
template <class Row, class Apply>
void expect_rows(const std::vector<Row>& rows, Apply apply) {
  for (const Row& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
    apply(gui, row);
    EXPECT_EQ(effect_of(gui), row.expected) << row.name;
  }
}

}  // namespace ovrid_gui::test
