// Chat: a plain line is said back to its speaker, as a server passes it to everyone near; a
// whisper to one of the world's players is answered by that player. Lines starting with '/' are
// commands: the game's own (moves, parties, leaving the guild) and the test world's, which make
// Aria ask what the invitation windows show.

#include <array>
#include <string>

#include "server_messages.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"
#include "world/social.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;

constexpr std::string_view MOVE = "/move ";
constexpr std::string_view PARTY = "/party ";
constexpr std::string_view LEAVE_GUILD = "/退盟";
constexpr std::string_view DISSOLVE_GUILD = "/解散战盟";

struct TestCommand {
  std::string_view text;
  Frames (*ask)(World&);
};
const std::array<TestCommand, 5> TEST_COMMANDS{{
    {"/trade", aria_asks_trade},
    {"/invite", aria_invites},
    {"/join", aria_asks_to_join},
    {"/friend", aria_asks_friendship},
    {"/mail", [](World& world) { return aria_writes(world, "你好", "这是 Aria 的信。"); }},
}};

Frames to_the_gate(World& world) {
  world.x = GATE_X;
  world.y = GATE_Y;
  return {view::respawned(world.map, world.x, world.y)};
}

}  // namespace

Frames on(World& world, const in::Say& request) {
  const std::string_view text = request.text;
  if (text.starts_with(MOVE)) return to_the_gate(world);
  if (text.starts_with(PARTY)) return invite_to_party(world, text.substr(PARTY.size()));
  if (text == LEAVE_GUILD) return leave_guild(world);
  if (text == DISSOLVE_GUILD) return dissolve_guild(world);
  for (const TestCommand& command : TEST_COMMANDS) {
    if (text == command.text) return command.ask(world);
  }
  // Other commands of the game (party settings, calls) change nothing here.
  if (text.starts_with('/')) return {};
  auto said = script::chat_line(world.hero->spec.name, text);
  said.name = "chat line said back";
  return {std::move(said)};
}

Frames on(World& world, const in::Whisper& request) {
  if (!world.player(request.target)) return {};
  return {script::whisper_line(request.target, request.text)};
}

}  // namespace ovrid_testserver
