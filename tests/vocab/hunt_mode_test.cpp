// The hunt mode's 32 bits: each chosen target and attack packs to its bits and reads back the same,
// and handing a hunt over keeps the target and the attack.

#include <gtest/gtest.h>

#include "vocab/hunt_mode.hpp"

namespace ovrid_gui::vocab {
namespace {

// One mode with its packed form and the answer expected from each reader.
struct ModeRow {
  const char* name;
  HuntMode mode;
  std::uint32_t bits;
  bool hunt_chooses;
  ovrid_client::ObjectId target;
  bool player;
  bool secondary;
};

TEST(HuntMode, PacksToItsBitsAndReadsBackTheSame) {
  // The low 16 bits hold the target's id, bit 16 marks a player, bit 17 the secondary attack, and
  // the top byte the kind: 1 for a chosen target, 2 when the hunt chooses. Player 8 with the
  // secondary attack is 0x01000000 + 0x20000 + 0x10000 + 8.
  const ModeRow rows[] = {
      {"monster", HuntMode::chosen(7, false, false), 0x0100'0007, false, 7, false, false},
      {"player", HuntMode::chosen(8, true, false), 0x0101'0008, false, 8, true, false},
      {"player, secondary attack", HuntMode::chosen(8, true, true), 0x0103'0008, false, 8, true, true},
      {"highest id", HuntMode::chosen(0xFFFF, false, true), 0x0102'FFFF, false, 0xFFFF, false, true},
      {"hunt chooses", HuntMode::hunt_chooses(), 0x0200'0000, true, 0, false, false},
  };
  for (const ModeRow& row : rows) {
    EXPECT_EQ(row.mode.bits(), row.bits) << row.name;
    // Reads from the literal bits, not from the mode just packed, so packing and reading cannot
    // agree on a wrong layout.
    const HuntMode read = HuntMode::from_bits(row.bits);
    EXPECT_EQ(read, row.mode) << row.name;
    EXPECT_EQ(read.hunt_chooses_targets(), row.hunt_chooses) << row.name;
    EXPECT_EQ(read.target(), row.target) << row.name;
    EXPECT_EQ(read.player_target(), row.player) << row.name;
    EXPECT_EQ(read.secondary(), row.secondary) << row.name;
    EXPECT_EQ(read.attacks_player(), row.player && !row.hunt_chooses) << row.name;
  }
}

TEST(HuntMode, AnyKindButTheHuntsCountsAsAChosenTarget) {
  for (const std::uint32_t kind : {0u, 1u, 3u, 0xFFu}) {
    // The shifts bind tighter than the ors: kind 0xFF gives 0xFF01'0005, player 5.
    const HuntMode mode = HuntMode::from_bits(kind << 24 | 1u << 16 | 5);
    EXPECT_FALSE(mode.hunt_chooses_targets()) << kind;
    EXPECT_TRUE(mode.attacks_player()) << kind;
  }
}

// Only the kind byte changes, from 0x0103'0009 to 0x0203'0009. The player bit stays set, yet
// attacks_player() turns false because the hunt now chooses, and handing over again changes
// nothing.
TEST(HuntMode, HandedToTheHuntKeepsTheTargetAndTheAttack) {
  const HuntMode handed = HuntMode::chosen(9, true, true).handed_to_hunt();
  EXPECT_TRUE(handed.hunt_chooses_targets());
  EXPECT_EQ(handed.target(), 9);
  EXPECT_TRUE(handed.secondary());
  EXPECT_FALSE(handed.attacks_player());
  EXPECT_EQ(handed.handed_to_hunt(), handed);
  EXPECT_EQ(handed.bits(), 0x0203'0009u);
}

}  // namespace
}  // namespace ovrid_gui::vocab
