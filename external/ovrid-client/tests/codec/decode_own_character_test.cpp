// The decoder's layouts of our own character's messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "decode_case.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using enum FrameKind;
using M = ServerMessage;

// The rows pin byte order and id flags message by message. HP 0102 is the big-endian 0x0102, while
// level-up figures are little-endian, so c800 is 200. The top bit of an id is dropped for damage
// (8005 gives 5), becomes a separate flag for a used skill, and is kept for experience, where 8123
// stays 0x8123. Treating these ids alike in the decoder would break at least one row.
TEST(DecodeMessage, EveryOwnCharacterLayout) {
  // Several rows sit on a length or range limit. Respawn figures need 17 bytes after the
  // direction, so 16 zeros give a position without figures. Point selector 12 is accepted, but 0f
  // and 15 are Unknown. FE in place of a skill count means "added" only when a skill byte follows
  // at the end; one byte less gives an empty list. A missing damage type reads as 0, whereas a
  // missing pet durability stays empty.
  expect_each_decodes({
      // Own character.
      {"relocated", C3, "00 1c 01 03 0a 14", M::Relocated{1, 3, 10, 20}},
      {"respawned, position only", C3, "00f304 0a 14 03" + zeros(16), M::Respawned{10, 20, 3, {}}},
      {"respawned with figures", C3, "00f304 0a 14 03 00 6400 3200 00000000 e8030000 10270000",
       M::Respawned{10, 20, 3, M::Respawned::Figures{100, 50, 1000, 10000}}},
      {"hp", C1, "26 ff 0102", M::HpChanged{0x0102}},
      {"max hp", C1, "26 fe 0102", M::MaxHpChanged{0x0102}},
      {"mp", C1, "27 ff 0010", M::MpChanged{16}},
      {"max mp", C1, "27 fe 0020", M::MaxMpChanged{32}},
      {"hp with another sub code", C1, "26 00 0102", M::Unknown{0, 0x26}},
      {"damage without type", C1, "d9 8005 0100", M::Damage{5, 256, 0, 0}},
      {"damage type clamped", C1, "d9 0005 0010 3c", M::Damage{5, 16, 6, 0x0C}},
      {"experience keeps the top bit", C3, "00 16 8123 0100", M::ExpGained{0x8123, 256}},
      {"level up", C1, "f3 05 0a00 0500 c800 6400", M::LevelUp{10, 5, 200, 100}},
      {"point added to vitality", C1, "f3 06 12 00 2c01", M::PointAdded{Stat::Vitality, 300}},
      {"point selector 0f", C1, "f3 06 0f 00 2c01", M::Unknown{0, 0xF3}},
      {"point selector 15", C1, "f3 06 15 00 2c01", M::Unknown{0, 0xF3}},
      {"pet info", C1, "a9 00 00 05 07", M::PetInfo{0, 5, 7, {}}},
      {"pet info with durability", C1, "a9 00 01 05 07 0000000000 ff", M::PetInfo{1, 5, 7, 0xFF}},
      {"pet mode 3 with target", C1, "a7 00 03 0102", M::PetMode{PetOrder::AttackTarget, 0x0102}},
      {"pet mode 2 has no target", C1, "a7 00 02 0102", M::PetMode{PetOrder::AttackWithOwner, {}}},
      {"pet mode 4", C1, "a7 00 04 0102", M::Unknown{0, 0xA7}},
      {"pet attack", C1, "a8 00 01 0005 0006", M::PetAttack{true, 5, 6}},
      {"skill list", C1, "f3 11 02 00 001500 001600", M::SkillList{{0x15, 0x16}}},
      {"skill list count FE in a short body", C1, "f3 11 fe 00 00", M::SkillList{}},
      {"skill added", C1, "f3 11 fe 00 00 15", M::SkillAdded{0x15}},
      {"skill removed", C1, "f3 11 ff 00 00 16", M::SkillRemoved{0x16}},
      {"key settings", C1, "f3 30 0102030405060708 090a", M::KeySettings{{1, 2, 3, 4, 5, 6, 7, 8}, 0x0A09}},
      {"area skill used", C3, "00 1e 09 0005 0a 14 03", M::AreaSkillUsed{9, 5, 10, 20, 3}},
      {"skill used on a flagged target", C3, "00 19 09 0005 8005", M::SkillUsed{9, 5, 5, true}},
      {"skill state", C1, "ba 0005 09 01", M::SkillState{5, 9, 1}},
      {"skill cancelled", C1, "1b 09 0005", M::SkillCancelled{9, 5}},
      {"percentage", C1, "f3 20 65", M::Percentage{101}},
      {"effect timer", C1, "29 00 2c01", M::EffectTimer{0, 300}},
  });
}

}  // namespace
}  // namespace ovrid_client::proto::msg
