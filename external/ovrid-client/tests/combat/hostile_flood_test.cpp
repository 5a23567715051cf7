// A server flooding the world with well-framed frames of random content: every list the client
// keeps from what the server sends stays within its cap, and the session is still in the world.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "message_body.hpp"
#include "ovrid_client/world/guild_cache.hpp"
#include "ovrid_client/world/messenger.hpp"
#include "view_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using proto::FrameKind;

// A random body of `size` bytes behind the given leading bytes.
class Flood {
 public:
  ServerFrame frame(FrameKind kind, std::vector<std::uint8_t> lead, std::size_t size) {
    Bytes body(size);
    for (auto& byte : body) byte = static_cast<std::uint8_t>(random_());
    std::ranges::copy(lead, body.begin());
    return {kind, std::move(body), "random"};
  }
  // Printable bytes over [from, from + count), so that names differ instead of ending at a zero.
  void letters_at(ServerFrame& frame, std::size_t from, std::size_t count) {
    for (std::size_t at = from; at < from + count; ++at) frame.body[at] = static_cast<std::uint8_t>('a' + random_() % 26);
  }
  std::size_t below(std::size_t bound) { return random_() % bound; }

 private:
  std::mt19937 random_{40};
};

std::vector<ServerFrame> flood_frames() {
  Flood flood;
  std::vector<ServerFrame> frames;
  for (int round = 0; round < 300; ++round) {  // more than each cap, and light enough under the sanitizers
    frames.push_back(flood.frame(FrameKind::C1, {0x66}, 55 + flood.below(20)));  // guild described
    auto letter = flood.frame(FrameKind::C1, {0xC6}, 77 + flood.below(10));
    flood.letters_at(letter, 4, 10);
    frames.push_back(std::move(letter));
    auto added = flood.frame(FrameKind::C1, {0xC1, 0x01}, 13);  // a friend added
    flood.letters_at(added, 2, 10);
    frames.push_back(std::move(added));
    const auto records = static_cast<std::uint8_t>(1 + flood.below(8));
    frames.push_back(flood.frame(FrameKind::C2, {0x65, records}, 2 + records * 9u));  // guilds of players
    frames.push_back(flood.frame(FrameKind::C1, {0xFB, 0x02}, 7 + flood.below(4)));    // a life bar
    frames.push_back(flood.frame(FrameKind::C1, {0x42, 1}, 3 + flood.below(60)));  // a party list
    constexpr std::array<std::uint8_t, 3> VIEW{0x12, 0x13, 0x20};
    frames.push_back(flood.frame(FrameKind::C2, {VIEW[flood.below(VIEW.size())], 1}, 2 + flood.below(60)));
    constexpr std::array<std::uint8_t, 5> EFFECTS{0x16, 0x19, 0x1E, 0x24, 0x36};
    frames.push_back(flood.frame(FrameKind::C3, {0x00, EFFECTS[flood.below(EFFECTS.size())]}, 12 + flood.below(20)));
  }
  return frames;
}

TEST(HostileFlood, EveryListTheServerFillsStaysWithinItsCap) {
  const ViewOutcome outcome = play_view({}, flood_frames());
  ASSERT_TRUE(outcome.finished);
  ASSERT_TRUE(outcome.snapshot);
  const client::ClientState& state = *outcome.snapshot;
  ASSERT_TRUE(state.status.get_if<client::ClientStatus::InWorld>());

  // The flood fills each capped list to its cap and no further.
  EXPECT_EQ(state.guild_info.size(), world::GUILD_CACHE_CAP);
  ASSERT_TRUE(state.letters.has_value());
  EXPECT_EQ(state.letters->size(), world::LETTER_COUNT_CAP);
  EXPECT_EQ(state.letter_count, world::LETTER_COUNT_CAP);
  ASSERT_TRUE(state.friends.has_value());
  EXPECT_EQ(state.friends->size(), world::FRIEND_LIST_CAP);
  EXPECT_EQ(state.life_bars.size(), world::LIFE_BAR_CAP);
}

}  // namespace
}  // namespace ovrid_client::test
