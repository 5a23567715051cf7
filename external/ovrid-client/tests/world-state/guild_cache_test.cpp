/*
 * Checks a capped guild cache: which entry goes when a new number arrives at the cap, and that a
 * map taken from it earlier stays as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ovrid_client/world/guild_cache.hpp"

namespace ovrid_client::world {
namespace {

data::GuildInfo named(std::uint32_t number) { return data::GuildInfo{"g" + std::to_string(number), {}}; }

TEST(GuildCache, ForgetsTheLeastRecentlyUsedWhenFull) {
  GuildCache cache;
  for (std::uint32_t number = 0; number < GUILD_CACHE_CAP; ++number) cache.put(number, named(number));
  EXPECT_TRUE(cache.touch(0));  // 1 is now the least recently used
  cache.put(5, named(55));      // replacing a held guild evicts nothing
  EXPECT_EQ(cache.size(), GUILD_CACHE_CAP);
  // The cache is full and 1'000'000 is new, so one entry must go: 1, since the touch moved 0
  // behind it. The cap must exceed 5, or the earlier put would not be a replacement.
  cache.put(1'000'000, named(1'000'000));
  EXPECT_EQ(cache.size(), GUILD_CACHE_CAP);
  EXPECT_TRUE(cache.contains(0));
  EXPECT_FALSE(cache.contains(1));
  EXPECT_TRUE(cache.contains(1'000'000));
  EXPECT_EQ(cache.infos().at(5).name, "g55");
  EXPECT_FALSE(cache.touch(1));
}

TEST(GuildCache, AChangeLeavesEarlierSharedMapsAlone) {
  GuildCache cache;
  cache.put(1, named(1));
  const auto before = cache.infos();
  cache.put(2, named(2));
  EXPECT_EQ(before.size(), 1U);
  EXPECT_EQ(cache.infos().size(), 2U);
  EXPECT_TRUE(cache.touch(1));
  EXPECT_EQ(cache.infos().size(), 2U);
}

}  // namespace
}  // namespace ovrid_client::world
