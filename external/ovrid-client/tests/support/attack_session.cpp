/*
 * Turns a Scene into steps for a scripted server and plays one swing against it on a fresh client.
 * The scene's steps come after the world entry and end with a marker monster, and wait_scene looks
 * for that marker before a test acts, so that no call meets a half-applied scene. The script and
 * the client's configuration are both built from the scene's start, which keeps the two sides in
 * agreement. run_swing_case lays down the whole script before the client exists, then compares
 * replies through reply_text.
 */
#include "attack_session.hpp"

#include <algorithm>

#include "manual_clock.hpp"

namespace ovrid_client::test::attack {

WorldStart Scene::elf_start() {
  WorldStart start;
  start.figures.mp = 500;
  start.figures.max_mp = 500;
  return start;
}

// scene_steps and wait_scene must give the same answer to this question. A new Scene field left
// out here would be sent without a marker, and the wait would return before it was applied.
bool Scene::shows_anything() const {
  return !skills.empty() || !monsters.empty() || !summons.empty() || !players.empty() || !items.empty() ||
         !summon_bars.empty() || percentage;
}

std::vector<script::Step> scene_steps(const Scene& scene) {
  using script::send;
  std::vector<script::Step> steps = enter_world_steps(scene.start);
  if (!scene.skills.empty()) steps.push_back(send(view::skill_list(scene.skills)));
  if (!scene.items.empty()) steps.push_back(send(inventory(scene.items)));
  if (!scene.players.empty()) steps.push_back(send(view::players_in_view(scene.players)));
  if (!scene.summons.empty()) steps.push_back(send(view::summons_in_view(scene.summons)));
  // The bars take ids counted up from 0x6000 in list order, so the second one is 0x6001.
  for (std::size_t k = 0; k < scene.summon_bars.size(); ++k) {
    const auto [monster_class, percent] = scene.summon_bars[k];
    steps.push_back(send(view::life_bar(static_cast<ObjectId>(0x6000 + k), monster_class, percent, std::nullopt)));
  }
  if (scene.percentage) steps.push_back(send(view::percentage(*scene.percentage)));
  // With nothing shown no marker goes out, which matches wait_scene returning as soon as the
  // client is in the world.
  if (!scene.shows_anything()) return steps;
  std::vector<view::MonsterSpec> monsters = scene.monsters;
  monsters.push_back({.id = MARKER, .monster_class = 3, .x = 250, .y = 250});
  steps.push_back(send(view::monsters_in_view(monsters)));
  return steps;
}

bool wait_scene(TestClient& client, const Scene& scene) {
  if (!client.wait_status<client::ClientStatus::InWorld>()) return false;
  if (!scene.shows_anything()) return true;
  const auto marked = [](const client::ClientState& state) {
    return std::ranges::any_of(state.monsters, [](const world::Monster& m) { return m.id == MARKER; });
  };
  // The condition is tested again on the snapshot handed back, so the result rests on what it
  // shows and not on the wait having ended.
  return marked(*client.wait_snapshot(marked));
}

client::Timings combat_timings(std::chrono::milliseconds swing_answer) {
  client::Timings timings = test_timings();
  timings.swing_answer = swing_answer;
  timings.idle_keepalive = std::chrono::hours(1);
  return timings;
}

client::ClientConfig combat_config(std::uint16_t port, const Scene& scene, std::uint64_t swing_ms) {
  client::ClientConfig config = world_config(port, scene.start);
  config.swing_ms = swing_ms;
  return config;
}

}  // namespace ovrid_client::test::attack

namespace ovrid_client::test::attack {

std::string reply_text(const std::expected<std::uint16_t, client::AttackError>& reply) {
  return reply ? "ok " + std::to_string(*reply) : reply.error().to_string();
}

std::string reply_text(const std::expected<void, client::AttackError>& reply) {
  return reply ? "ok" : reply.error().to_string();
}

void run_swing_case(const SwingCase& swing) {
  SCOPED_TRACE(swing.name);
  ScriptedServer server;
  std::vector<script::Step> steps = scene_steps(swing.scene);
  for (const script::Request& request : swing.requests) steps.push_back(script::expect(request));
  if (swing.answer) steps.push_back(script::send(*swing.answer));
  // Holds the script here until the test has looked at the reply and the facing; finished() comes
  // after resume() because the script can't pass this step before.
  steps.push_back(script::pause_until("answered"));
  steps.push_back(script::hold(std::chrono::milliseconds(20)));
  server.script(steps);
  // The clock stands still: neither a login deadline nor the swing's answer window runs out
  // while a busy machine gets round to the answer.
  TestClient client{combat_config(server.port(), swing.scene), combat_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_scene(client, swing.scene));

  if (swing.self_cast_first) {
    EXPECT_EQ(reply_text(client.call(client->cast_self_skill())), "ok");
  }
  const auto reply = client.call(client->attack(swing.spec));
  EXPECT_EQ(reply_text(reply), reply_text(swing.reply));
  if (swing.facing) {
    const auto snapshot = client->build_snapshot();
    ASSERT_TRUE(snapshot->own_character);
    EXPECT_EQ(std::to_underlying(snapshot->own_character->facing), *swing.facing);
  }
  server.resume("answered");
  EXPECT_TRUE(server.finished());
}

}  // namespace ovrid_client::test::attack
