#pragma once
// A character standing in the world amid a scene of monsters, summons and players, with its
// skills and equipment, ready to swing and cast.

#include <chrono>
#include <cstdint>
#include <expected>
#include <string>
#include <optional>
#include <vector>

#include "attack_messages.hpp"
#include "ovrid_client/client/command.hpp"
#include "ovrid_client/client/config.hpp"
#include "ovrid_client/client/timings.hpp"
#include "scripted_server.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test::attack {

// Shown last, far from everything, so that the client showing it has applied the whole scene.
inline constexpr ObjectId MARKER = 0x7F00;

struct Scene {
  WorldStart start = elf_start();  // an Elf at (130, 130) on map 0, facing 1, with 500 mana
  std::vector<std::uint8_t> skills;
  std::vector<view::MonsterSpec> monsters;
  std::vector<view::SummonSpec> summons;
  std::vector<view::PlayerSpec> players;
  std::vector<ItemAt> items;
  std::vector<std::pair<std::uint16_t, std::uint8_t>> summon_bars;  // (monster class, percent)
  std::optional<std::uint8_t> percentage;

  [[nodiscard]] static WorldStart elf_start();
  // Whether anything beyond the world entry is shown.
  [[nodiscard]] bool shows_anything() const;
};

// Logging in, entering the world and showing the scene, the marker last (when there is a scene).
[[nodiscard]] std::vector<script::Step> scene_steps(const Scene& scene);
// Waits until the client is in the world and shows the scene; false after the limit.
[[nodiscard]] bool wait_scene(TestClient& client, const Scene& scene);

// The usual test timings with `swing_answer` as the server's time to answer a swing and no
// idle keep-alive (in the world it is a face request, which would blur the face requests here).
[[nodiscard]] client::Timings combat_timings(std::chrono::milliseconds swing_answer = std::chrono::seconds(2));
[[nodiscard]] client::ClientConfig combat_config(std::uint16_t port, const Scene& scene, std::uint64_t swing_ms = 800);

// One swing on a fresh session: the scene, the requests it must send in order (the self cast's
// first when there is one), the server's answer, and the reply and facing that follow.
struct SwingCase {
  std::string name;
  Scene scene;
  client::AttackSpec spec;
  bool self_cast_first = false;
  std::vector<script::Request> requests;
  std::optional<ServerFrame> answer;
  std::expected<std::uint16_t, client::AttackError> reply;
  std::optional<std::uint8_t> facing;  // afterwards; unchecked when absent
};

void run_swing_case(const SwingCase& swing);

// "ok 35" or the error's text, for readable comparisons.
[[nodiscard]] std::string reply_text(const std::expected<std::uint16_t, client::AttackError>& reply);
[[nodiscard]] std::string reply_text(const std::expected<void, client::AttackError>& reply);

}  // namespace ovrid_client::test::attack
