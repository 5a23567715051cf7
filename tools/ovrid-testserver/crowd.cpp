#include "crowd.hpp"

#include <algorithm>
#include <string>

namespace ovrid_testserver {
namespace {

namespace view = ovrid_client::test::view;
using ovrid_client::test::script::ServerFrame;

// Tiles around the entry: tile x runs down the view (35 tiles), y across it (50 tiles); the
// entry's own row and column stay free.
constexpr int DOWN = 30, ACROSS = 44;
constexpr std::size_t PER_MESSAGE = 50;  // the count travels in one byte
constexpr std::uint16_t NPC_CLASS = 240;
constexpr std::uint16_t MONSTER_CLASSES = 40;

std::uint8_t tile(int centre, int offset) { return static_cast<std::uint8_t>(std::clamp(centre + offset, 0, 255)); }

}  // namespace

Crowd crowd_around(std::size_t count, std::uint8_t x, std::uint8_t y) {
  count = std::min(count, MOST_IN_CROWD);
  Crowd crowd;
  auto& [monsters, players] = crowd;
  for (std::size_t i = 0; i < count; ++i) {
    // A walk over the view's tiles that spreads any count evenly (37 and 30 share no factor).
    const int place = static_cast<int>((i * 37) % (DOWN * ACROSS));
    const int down = place % DOWN - DOWN / 2, across = place / DOWN - ACROSS / 2;
    const auto id = static_cast<ovrid_client::ObjectId>(FIRST_CROWD_ID + i);
    const std::uint8_t tx = tile(x, down >= 0 ? down + 1 : down), ty = tile(y, across >= 0 ? across + 1 : across);
    if (i % 4 == 3) {
      players.push_back({.id = id, .name = "Crowd" + std::to_string(i), .x = tx, .y = ty});
    } else {
      const bool npc = i % 15 == 0;
      monsters.push_back({.id = id,
                          .monster_class = static_cast<std::uint16_t>(npc ? NPC_CLASS : i % MONSTER_CLASSES),
                          .x = tx,
                          .y = ty});
    }
  }
  return crowd;
}

std::vector<ServerFrame> crowd_in_view(std::size_t count, std::uint8_t x, std::uint8_t y) {
  const auto [monsters, players] = crowd_around(count, x, y);
  std::vector<ServerFrame> frames;
  for (std::size_t at = 0; at < monsters.size(); at += PER_MESSAGE) {
    const std::size_t n = std::min(PER_MESSAGE, monsters.size() - at);
    frames.push_back(view::monsters_in_view(std::span(monsters).subspan(at, n)));
  }
  for (std::size_t at = 0; at < players.size(); at += PER_MESSAGE) {
    const std::size_t n = std::min(PER_MESSAGE, players.size() - at);
    frames.push_back(view::players_in_view(std::span(players).subspan(at, n)));
  }
  return frames;
}

}  // namespace ovrid_testserver
