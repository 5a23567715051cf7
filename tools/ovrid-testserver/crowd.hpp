#pragma once
// A crowd standing still around the entry spot, for measuring the client's frames with many
// figures in view: three monsters or NPCs for every player, spread over the 800 by 600 view.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scripted_server.hpp"
#include "view_messages.hpp"

namespace ovrid_testserver {

// Ids the crowd takes, clear of the world's own.
inline constexpr ovrid_client::ObjectId FIRST_CROWD_ID = 0x3000;
// More would not fit the view's tiles one figure each.
inline constexpr std::size_t MOST_IN_CROWD = 1000;

struct Crowd {
  std::vector<ovrid_client::test::view::MonsterSpec> monsters;  // some of them NPCs
  std::vector<ovrid_client::test::view::PlayerSpec> players;
};

// `count` figures (at most MOST_IN_CROWD) on tiles of their own around (x, y), none on its row or
// column, all within the view.
[[nodiscard]] Crowd crowd_around(std::size_t count, std::uint8_t x, std::uint8_t y);

// The messages that bring that crowd into view, at most 50 figures each.
[[nodiscard]] std::vector<ovrid_client::test::script::ServerFrame> crowd_in_view(std::size_t count, std::uint8_t x,
                                                                                 std::uint8_t y);

}  // namespace ovrid_testserver
