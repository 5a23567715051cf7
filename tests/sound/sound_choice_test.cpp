// The choice of sounds: cries by class, monster sets with their fixed families, walking sounds,
// swings by weapon and skills, with the random draws decided by the test.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tables/castle_objects.hpp"
#include "sound/character_sounds.hpp"
#include "sound/mob_sounds.hpp"

namespace ovrid_gui::sound {
namespace {

// Follows a given path of draws, then takes 0 for every further one, noting each draw's range.
class PathRandom final : public RandomSource {
 public:
  explicit PathRandom(std::vector<std::uint32_t> path) : path_(std::move(path)) {}
  // The count of draws so far is the index of the next one, so the value must be read before taken
  // grows. Both lists grow together, which lets pain_chances compare taken[i] with ranges[i]. The
  // path is not checked against n: whoever builds one must keep each value below the range the
  // code will ask for.
  std::uint32_t below(std::uint32_t n) override {
    const std::uint32_t value = taken.size() < path_.size() ? path_[taken.size()] : 0;
    ranges.push_back(n);
    taken.push_back(value);
    return value;
  }
  std::vector<std::uint32_t> taken;
  std::vector<std::uint32_t> ranges;

 private:
  std::vector<std::uint32_t> path_;
};

// The exact chance of each pain sound, by walking every path of draws.
std::map<std::string, double> pain_chances(std::uint8_t class_byte, bool riding) {
  std::map<std::string, double> chances;
  // The empty path makes every draw 0, which is the first of all paths in counting order.
  std::optional<std::vector<std::uint32_t>> path = std::vector<std::uint32_t>{};
  while (path) {
    PathRandom random(*path);
    // The sound's choice must depend on nothing but its arguments and the draws, or walking the
    // paths would not cover every outcome.
    const std::optional<std::string_view> name = pain_sound(class_byte, riding, random);
    double chance = 1.0;
    // A path's chance is the product of its draws' chances: two draws from ranges 2 and 3 give 1/2
    // × 1/3 = 1/6.
    for (std::uint32_t n : random.ranges) chance /= n;
    // Several paths can end in the same sound, so their chances are added up. A request that
    // yields no sound is counted as "none", so the chances still sum to 1.
    chances[name ? std::string(*name) : "none"] += chance;
    path.reset();
    // Looks for the last draw that can still go up by one, keeps the draws before it and forgets
    // those after it, which begin again at 0. With ranges 2 and 3, the draws {0, 2} lead to the
    // path {1}, which then runs as {1, 0}. It reads taken, not path, because taken also holds the
    // zeros drawn past the path's end. When no draw can go up, path stays empty and the walk ends.
    for (std::size_t i = random.taken.size(); i-- > 0;) {
      if (random.taken[i] + 1 < random.ranges[i]) {
        path = std::vector<std::uint32_t>(random.taken.begin(), random.taken.begin() + static_cast<std::ptrdiff_t>(i));
        path->push_back(random.taken[i] + 1);
        break;
      }
    }
  }
  return chances;
}

TEST(PainSound, ChancesByRidingAndClass) {
  struct Case {
    std::uint8_t class_byte;
    bool riding;
    std::map<std::string, double> chances;
  };
  // Each row's chances sum to 1, as in 0.8 + 3 × 0.2 / 3 for 0x80. The row for 0xA1 expects the
  // plain male screams although the 0x80 bit is set, so that bit alone must not select
  // pDarkPain.wav.
  const Case cases[] = {
      {0x20, true, {{"pWpain2.wav", 1.0 / 6}, {"none", 5.0 / 6}}},
      {0x40, false, {{"pFemaleScream1.wav", 0.5}, {"pFemaleScream2.wav", 0.5}}},
      {0x80, false,
       {{"pDarkPain.wav", 0.8},
        {"pMaleScream1.wav", 0.2 / 3},
        {"pMaleScream2.wav", 0.2 / 3},
        {"pMaleScream3.wav", 0.2 / 3}}},
      {0x00, false, {{"pMaleScream1.wav", 1.0 / 3}, {"pMaleScream2.wav", 1.0 / 3}, {"pMaleScream3.wav", 1.0 / 3}}},
      {0xA1, false, {{"pMaleScream1.wav", 1.0 / 3}, {"pMaleScream2.wav", 1.0 / 3}, {"pMaleScream3.wav", 1.0 / 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class 0x" << std::hex << int{c.class_byte} << " riding " << c.riding);
    const std::map<std::string, double> chances = pain_chances(c.class_byte, c.riding);
    // The loop below only looks up expected names; comparing the sizes first is what catches a
    // sound that should not occur.
    ASSERT_EQ(chances.size(), c.chances.size());
    for (const auto& [name, chance] : c.chances) {
      ASSERT_TRUE(chances.contains(name)) << name;
      // The chances are sums of rounded quotients, so they are compared with a small tolerance.
      EXPECT_NEAR(chances.at(name), chance, 1e-12) << name;
    }
  }
}

// Copies the views into strings, so that a list can be compared with a plain vector of strings.
std::vector<std::string> names(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

TEST(MobSounds, TableSetsWithSharedSlotsAndGaps) {
  const std::optional<MobSounds> bull = mob_sounds_by_id(76);
  ASSERT_TRUE(bull);
  EXPECT_EQ(names(bull->idle), (std::vector<std::string>{"mBull1.wav", "mBull2.wav"}));
  EXPECT_EQ(bull->death, "mBullDie.wav");
  const std::optional<MobSounds> assassin = mob_sounds_by_id(21);
  ASSERT_TRUE(assassin);
  // A set may lack idle sounds and still exist: the list is empty while the set itself is present.
  EXPECT_TRUE(assassin->idle.empty());
  const std::optional<MobSounds> wq = mob_sounds_by_id(304);
  ASSERT_TRUE(wq);
  EXPECT_EQ(names(wq->attack), (std::vector<std::string>{"eElec1.wav", "eElec2.wav", "w34/wq_attack1.wav",
                                                         "w34/wq_attack2.wav"}));
  const std::optional<MobSounds> ir = mob_sounds_by_id(352);
  ASSERT_TRUE(ir);
  EXPECT_EQ(ir->death, std::nullopt);
  EXPECT_EQ(mob_sounds_by_id(77)->death, std::nullopt);
  // Ids without a set give nullopt, not a set of empty lists; 65535 is the largest id the type can
  // hold.
  for (std::uint16_t empty : {14, 34, 78, 311, 355, 361, 65535}) {
    EXPECT_FALSE(mob_sounds_by_id(empty)) << empty;
  }
}

TEST(MobSounds, SkeletonsAndCastleMonstersTakeTheirFixedSets) {
  const std::optional<MobSounds> skeleton = mob_sounds(55);
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(names(skeleton->idle), std::vector<std::string>{"mBone1.wav"});
  EXPECT_EQ(names(skeleton->attack), (std::vector<std::string>{"eSwingWeapon1.wav", "eSwingWeapon2.wav"}));
  // The set's attack list holds the weapon swings, yet mob_attack_sounds answers with the bone
  // sound for the same class. The two are not interchangeable.
  EXPECT_EQ(names(mob_attack_sounds(55)), std::vector<std::string>{"mBone1.wav"});

  EXPECT_EQ(mob_sounds(87)->death, "mGrovenOlmerDie.wav");  // kind 3 of the first castle
  EXPECT_EQ(mob_sounds(141)->death, "mGrovenOlmerDie.wav");  // and of the seventh
  EXPECT_TRUE(mob_sounds(85)->idle.empty());
  EXPECT_TRUE(mob_attack_sounds(143).empty());  // the skull sorcerer only mutters
  EXPECT_EQ(mob_sounds(89)->death, "mMagicSkull.wav");
  // Makes sure 131 still is the gate, so that the two checks after it test the gate's rule and not
  // some other class.
  ASSERT_EQ(castle::object_kind(131), castle::GATE_KIND);
  EXPECT_FALSE(mob_sounds(131)) << "the gate has no set";
  EXPECT_TRUE(mob_attack_sounds(131).empty());
  EXPECT_EQ(names(mob_attack_sounds(0)), (std::vector<std::string>{"mBullAttack1.wav", "mBullAttack2.wav"}));
}

TEST(MobSounds, WalkingRules) {
  struct Case {
    std::uint16_t monster_class;
    MobWalkSounds walk;
  };
  // Class 999 has no set and gets the same answer as class 0, so a missing set falls back to a
  // default here and does not fail.
  const Case cases[] = {
      {15, {std::nullopt, 16, false}},   // skeleton
      {304, {std::nullopt, 15, false}},  // idle sounds in a subfolder
      {38, {"mBone2.wav", 16, true}},
      {67, {"mBone2.wav", 16, true}},
      {0, {std::nullopt, 16, true}},
      {999, {std::nullopt, 16, true}},   // no set at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mob_walk_sounds(c.monster_class), c.walk) << c.monster_class;
  }
}

TEST(SwingSound, ByWhatTheHandsHold) {
  using Hand = std::optional<ItemCode>;
  struct Case {
    Hand right;
    Hand left;
    std::vector<std::string> swing;
  };
  const std::vector<std::string> swings{"eSwingWeapon1.wav", "eSwingWeapon2.wav"};
  // The rows for {4, 7}, {4, 15}, {4, 16} and {4, 23} sit at the edges between bows, crossbows and
  // the rest of group 4. An item {6, 1} in the left hand changes nothing for the weapon on the
  // right, but alone it still swings. Only two empty hands give an empty list.
  const Case cases[] = {
      {ItemCode{0, 3}, ItemCode{4, 2}, {"eBow.wav"}},     // a bow in the left hand wins over a sword
      {ItemCode{4, 8}, ItemCode{4, 22}, {"eBow.wav"}},
      {ItemCode{4, 23}, std::nullopt, {"eCrossbow.wav"}},
      {ItemCode{4, 16}, ItemCode{6, 1}, {"eCrossbow.wav"}},
      {ItemCode{4, 15}, std::nullopt, swings},            // neither bow nor crossbow
      {ItemCode{4, 7}, std::nullopt, swings},
      {std::nullopt, ItemCode{4, 7}, swings},
      {ItemCode{0, 10}, std::nullopt, {"eSwingLightSword.wav"}},
      {ItemCode{3, 0}, ItemCode{6, 1}, {"eSwingLightSword.wav"}},
      {std::nullopt, ItemCode{6, 1}, swings},
      {std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names(swing_sound(c.right, c.left)), c.swing);
  }
}

TEST(SkillSound, FilledAndEmptyEntries) {
  EXPECT_EQ(skill_sound(0), std::nullopt);
  EXPECT_EQ(skill_sound(66), std::nullopt);
  EXPECT_EQ(skill_sound(26), "sKnightDefense.wav");
  EXPECT_EQ(skill_sound(36), "sKnightDefense.wav");
  EXPECT_EQ(skill_sound(1), "pHeartBeat.wav");
  EXPECT_EQ(skill_sound(65), "sDarkElecSpike.wav");
  for (std::uint8_t silent : {15, 29, 37, 62}) EXPECT_EQ(skill_sound(silent), std::nullopt) << int{silent};
  int sounding = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end. Walking every byte value means a single entry gained or lost changes the total.
  for (int skill = 0; skill < 256; ++skill) sounding += skill_sound(static_cast<std::uint8_t>(skill)) ? 1 : 0;
  EXPECT_EQ(sounding, 45);
}

TEST(CastleObjectKind, RanksGateStatuesAndTheRest) {
  struct Case {
    std::uint16_t monster_class;
    std::uint8_t kind;
  };
  // The ranks do not simply repeat every six classes from 84 on: 111 would then be (111 - 84) % 6
  // = 3, but it is 4.
  const Case cases[] = {{84, 0},  {138, 0}, {91, 1},  {140, 2}, {116, 3}, {111, 4}, {142, 4}, {112, 5},
                        {143, 5}, {131, 6}, {132, 7}, {134, 7}, {83, 255}, {100, 255}, {135, 255}, {144, 255}};
  for (const Case& c : cases) EXPECT_EQ(castle::object_kind(c.monster_class), c.kind) << c.monster_class;
}

TEST(PickRandom, DrawsAmongTheNames) {
  constexpr std::array<std::string_view, 3> list{"a.wav", "b.wav", "c.wav"};
  PathRandom random({2});
  EXPECT_EQ(pick_random(list, random), "c.wav");
  // One choice costs one draw, with the length of the list as its range.
  EXPECT_EQ(random.ranges, std::vector<std::uint32_t>{3});
  EXPECT_EQ(pick_random({}, random), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::sound
