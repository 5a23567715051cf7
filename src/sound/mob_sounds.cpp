/*
 * Finds the idle, attack and death sounds of a monster class in tables built and checked at
 * compile time. A lookup tries the skeleton family first, then the castle kinds, then the general
 * table through an index by class number. The results are views into those constant tables, so
 * nothing is copied or allocated and they stay valid for the whole run. Attack and walk sounds
 * build on the same lookup but have exceptions of their own.
 */
#include "sound/mob_sounds.hpp"

#include <array>
#include <initializer_list>

#include "tables/castle_objects.hpp"

namespace ovrid_gui::sound {
namespace {

// These limits size the arrays of every set. A longer list does not compile, because fill would
// write past the array while a constant is being evaluated; raise the limit to fit it.
constexpr std::size_t max_classes = 5;
constexpr std::size_t max_idle = 2;
constexpr std::size_t max_attack = 4;

// One set and the classes that share it; unused places are empty names.
struct SetRow {
  std::array<std::uint16_t, max_classes> classes{};
  // The counts mark how many leading places are in use; readers must stop there, since class 0 is
  // a real class and cannot serve as an end mark.
  std::size_t class_count = 0;
  std::array<std::string_view, max_idle> idle{};
  std::size_t idle_count = 0;
  std::array<std::string_view, max_attack> attack{};
  std::size_t attack_count = 0;
  std::string_view death;  // empty: none
};

// Copies the list to the front of the array and returns its length; the places behind it keep
// their defaults.
template <std::size_t N, typename T>
constexpr std::size_t fill(std::array<T, N>& into, std::initializer_list<T> from) {
  std::size_t count = 0;
  for (const T& value : from) into[count++] = value;
  return count;
}

// Builds a set from lists of differing length. Empty braces are allowed for each part: no classes
// for sets that are not found by class, no names for a silent part.
constexpr SetRow row(std::initializer_list<std::uint16_t> classes, std::initializer_list<std::string_view> idle,
                     std::initializer_list<std::string_view> attack, std::string_view death) {
  SetRow set;
  set.class_count = fill(set.classes, classes);
  set.idle_count = fill(set.idle, idle);
  set.attack_count = fill(set.attack, attack);
  set.death = death;
  return set;
}

// The order of the rows is free, because set_of_class is derived from it, but a class may stand in
// one row only. Some parts are empty on purpose of the data: classes 21 and 64 have no idle sound,
// 46, 66 and 89 no attack, 77 and 352 no death.
constexpr std::array table{
    row({0, 4, 8, 41, 76}, {"mBull1.wav", "mBull2.wav"}, {"mBullAttack1.wav", "mBullAttack2.wav"}, "mBullDie.wav"),
    row({1, 5}, {"mHound1.wav", "mHound2.wav"}, {"mHoundAttack1.wav", "mHoundAttack2.wav"}, "mHoundDie.wav"),
    row({2, 43}, {"mTorva1.wav", "mTorvaAttack1.wav"}, {"mTorvaAttack1.wav"}, "mTorvaDie.wav"),
    row({3}, {"mSpider1.wav"}, {"mSpider1.wav"}, "mSpider1.wav"),
    row({6, 9}, {"mWizard1.wav", "mWizard2.wav"}, {"mWizardAttack1.wav", "mWizardAttack2.wav"}, "mWizardDie.wav"),
    row({7}, {"mGiant1.wav", "mGiant2.wav"}, {"mGiantAttack1.wav", "mGiantAttack2.wav"}, "mGiantDie.wav"),
    row({10, 40, 53}, {"mDarkKnight1.wav", "mDarkKnight2.wav"}, {"mDarkKnightAttack1.wav", "mDarkKnightAttack2.wav"}, "mDarkKnightDie.wav"),
    row({11}, {"mGhost1.wav", "mGhost2.wav"}, {"mGhostAttack1.wav", "mGhostAttack2.wav"}, "mGhostDie.wav"),
    row({12}, {"mLarva1.wav", "mLarva2.wav"}, {"mLarva1.wav", "mLarva2.wav"}, "mLarva2.wav"),
    row({13}, {"mHellSpider1.wav", "mHellSpiderAttack1.wav"}, {"mHellSpiderAttack1.wav"}, "mHellSpiderDie.wav"),
    row({17}, {"mOgre1.wav", "mOgre2.wav"}, {"mOgreAttack1.wav", "mOgreAttack2.wav"}, "mOgreDie.wav"),
    row({18, 35}, {"mGorgon1.wav", "mGorgon2.wav"}, {"mGorgonAttack1.wav", "mGorgonAttack2.wav"}, "mGorgonDie.wav"),
    row({19}, {"mYeti1.wav"}, {"mYetiAttack1.wav"}, "mYetiDie.wav"),
    row({20}, {"mYeti1.wav", "mYeti2.wav"}, {"mYetiAttack1.wav"}, "mYetiDie.wav"),
    row({21}, {}, {"mAssassinAttack1.wav", "mAssassinAttack2.wav"}, "mAssassinDie.wav"),
    row({22}, {"mIceMonster1.wav", "mIceMonster2.wav"}, {"mIceMonster1.wav"}, "mIceMonsterDie.wav"),
    row({23}, {"mGalund1.wav", "mGalund2.wav"}, {"mGalundAttack1.wav"}, "mGalundDie.wav"),
    row({24}, {"mWorm1.wav"}, {"mWormDie.wav"}, "mWormDie.wav"),
    row({25}, {"mIceQueen1.wav", "mIceQueen2.wav"}, {"mIceQueenAttack1.wav", "mIceQueenAttack2.wav"}, "mIceQueenDie.wav"),
    row({26, 33}, {"mGoblin1.wav", "mGoblin2.wav"}, {"mGoblinAttack1.wav", "mGoblinAttack2.wav"}, "mGoblinDie.wav"),
    row({27}, {"mScorpion1.wav", "mScorpion2.wav"}, {"mScorpionAttack1.wav", "mScorpionAttack2.wav"}, "mScorpionDie.wav"),
    row({28}, {"mBeetle1.wav"}, {"mBeetleAttack1.wav"}, "mBeetleDie.wav"),
    row({29}, {"mHunter1.wav", "mHunter2.wav"}, {"mHunterAttack1.wav", "mHunterAttack2.wav"}, "mHunterDie.wav"),
    row({30}, {"mWoodMon1.wav", "mWoodMon2.wav"}, {"mWoodMonAttack1.wav", "mWoodMonAttack2.wav"}, "mWoodMonDie.wav"),
    row({31}, {"mOrvox1.wav", "mOrvox2.wav"}, {"mOrvoxAttack1.wav", "mOrvoxAttack2.wav"}, "mOrvoxDie.wav"),
    row({32}, {"mGolem1.wav", "mGolem2.wav"}, {"mGolemAttack1.wav", "mGolemAttack2.wav"}, "mGolemDie.wav"),
    row({36, 39}, {"mShadow1.wav", "mShadow2.wav"}, {"mShadowAttack1.wav", "mShadowAttack2.wav"}, "mShadowDie.wav"),
    row({37}, {"mYeti1.wav"}, {"mSatanAttack1.wav"}, "mYetiDie.wav"),
    row({38, 67}, {"mBalrog1.wav", "mBalrog2.wav"}, {"mWizardAttack2.wav", "mGorgonAttack2.wav"}, "mBalrogDie.wav"),
    row({44}, {"mYeti1.wav"}, {"mBullAttack1.wav"}, "mYetiDie.wav"),
    row({45, 51}, {"mUlvaran1.wav"}, {"mYeti1.wav"}, "mUlvaran1.wav"),
    row({46}, {"mPelko1.wav", "mPelko2.wav"}, {}, "mPelko2.wav"),
    row({47, 52}, {"mValkyrie1.wav"}, {"mTukaAttack2.wav"}, "mValkyrieDie.wav"),
    row({48, 54}, {"mLizardKing1.wav", "mLizardKing2.wav"}, {"mLizardKing1.wav", "mLizardKing2.wav"}, "mGorgonDie.wav"),
    row({49}, {"mHydra1.wav"}, {"mHydraAttack1.wav"}, "mHydra1.wav"),
    row({57}, {"iron1.wav"}, {"iron_attack1.wav"}, "iron_attack1.wav"),
    row({58, 59}, {"tervak1.wav", "tervak2.wav"}, {"tervak_attack1.wav", "tervak_attack2.wav"}, "tervak_die.wav"),
    row({60}, {"blood1.wav"}, {"blood_attack1.wav", "blood_attack2.wav"}, "blood_die.wav"),
    row({61, 63}, {"death1.wav"}, {"death_attack1.wav"}, "death_die.wav"),
    row({62}, {"mutant1.wav", "mutant2.wav"}, {"mutant_attack1.wav"}, "mutant_attack1.wav"),
    row({64}, {}, {"mOrcArcherAttack1.wav"}, "mBullDie.wav"),
    row({65}, {"mHunter2.wav"}, {"mOrcCapAttack1.wav"}, "mBullDie.wav"),
    row({66}, {"mCursedKing1.wav", "mCursedKing2.wav"}, {}, "mCursedKingDie1.wav"),
    row({69}, {"mOssivaneAttack1.wav"}, {"mOssivaneAttack1.wav"}, "mOssivaneDie.wav"),
    row({70}, {"mVelloth1.wav"}, {"mVellothAttack1.wav"}, "mVellothDie.wav"),
    row({71, 74}, {"mMegaCrust1.wav"}, {"mMegaCrustAttack1.wav"}, "mMegaCrustDie.wav"),
    row({72}, {"mPhantom1.wav"}, {"mPhantomAttack1.wav"}, "mPhantomDie.wav"),
    row({73, 75}, {"mBrulok1.wav"}, {"mBrulokAttack1.wav"}, "mBrulokDie.wav"),
    row({77}, {"mPhoenix1.wav"}, {"mPhoenixAttack1.wav"}, {}),
    row({89}, {"mMagicSkull.wav"}, {}, "mMagicSkull.wav"),
    row({304}, {"w34/wq_idle1.wav", "w34/wq_idle2.wav"}, {"eElec1.wav", "eElec2.wav", "w34/wq_attack1.wav", "w34/wq_attack2.wav"}, "w34/wq_death.wav"),
    row({305}, {"w34/bg_idle1.wav", "w34/bg_idle2.wav"}, {"w34/bg_attack1.wav", "w34/bg_attack2.wav"}, "w34/bg_death.wav"),
    row({306}, {"w34/dr_idle2.wav"}, {"w34/dr_attack1.wav", "w34/dr_attack2.wav"}, "w34/dr_death.wav"),
    row({307}, {"w34/fo_idle1.wav", "w34/fo_idle2.wav"}, {"w34/fo_attack1.wav", "w34/fo_attack2.wav"}, "w34/fo_death.wav"),
    row({308}, {"w34/dt_idle1.wav", "w34/dt_idle2.wav"}, {"w34/dt_attack1.wav", "w34/dt_attack2.wav"}, "w34/dt_death.wav"),
    row({309}, {"w34/hm_idle1.wav", "w34/hm_idle2.wav"}, {"w34/hm_bloodywind.wav", "w34/hm_firelay.wav"}, "w34/hm_death.wav"),
    row({310, 314}, {"w35/ww_s1_idle1.wav", "w35/ww_s1_idle2.wav"}, {"w35/ww_s1_attack1.wav", "w35/ww_s1_attack2.wav"}, "w35/ww_s1_death.wav"),
    row({312}, {"w35/ww_s3_idle1.wav", "w35/ww_s3_idle2.wav"}, {"w35/ww_s3_attack1.wav", "w35/ww_s3_attack2.wav"}, "w35/ww_s3_death.wav"),
    row({313, 315}, {"w35/ww_idle1.wav", "w35/ww_idle2.wav"}, {"w35/ww_attack1.wav", "w35/ww_attack2.wav"}, "w35/ww_death.wav"),
    row({316}, {"w35/grumol_idle1.wav", "w35/grumol_idle2.wav"}, {"w35/grumol_attack1.wav", "w35/grumol_attack2.wav"}, "w35/grumol_death.wav"),
    row({317}, {"w35/nerim_idle1.wav", "w35/nerim_idle2.wav"}, {"w35/nerim_attack1.wav", "w35/nerim_attack2.wav"}, "w35/nerim_death.wav"),
    row({350}, {"w37/ber_idle-01.wav", "w37/ber_idle-02.wav"}, {"w37/ber_attack-01.wav", "w37/ber_attack-02.wav"}, "w37/ber_death.wav"),
    row({351}, {"w37/swolf_idle-01.wav", "w37/swolf_idle-02.wav"}, {"w37/swolf_attack-01.wav", "w37/swolf_attack-02.wav"}, "w37/swolf_death.wav"),
    row({352}, {"w37/ir_idle-01.wav", "w37/ir_idle-02.wav"}, {"w37/ir_attack-01.wav", "w37/ir_attack-02.wav", "w37/ir_death.wav"}, {}),
    row({353}, {"w37/sati_idle-01.wav", "w37/sati_idle-02.wav"}, {"w37/sati_attack-01.wav", "w37/sati_attack-02.wav"}, "w37/sati_death.wav"),
    row({354}, {"w37/blade_idle-01.wav", "w37/blade_idle-02.wav"}, {"w37/blade_attack-01.wav", "w37/blade_attack-02.wav"}, "w37/blade_death.wav"),
    row({356}, {"w37/gigan_idle-01.wav"}, {"w37/gigan_attack-01.wav", "w37/gigan_attack-02.wav"}, "w37/gigan_death.wav"),
    row({357}, {"w37/geno_idle-01.wav", "w37/geno_idle-02.wav"}, {"w37/geno_attack-01.wav", "w37/geno_attack-02.wav"}, "w37/geno_death.wav"),
    row({358}, {"w38/perso_idle-01.wav", "w38/perso_idle-02.wav"}, {"w38/perso_attack-01.wav", "w38/perso_attack-02.wav"}, "w38/perso_death.wav"),
    row({359}, {"w38/twin_idle-01.wav", "w38/twin_idle-02.wav"}, {"w38/twin_attack-01.wav", "w38/twin_attack-02.wav"}, "w38/twin_death.wav"),
    row({360}, {"w38/dred_idle-01.wav", "w38/dred_idle-02.wav"}, {"w38/dred_attack-01.wav", "w38/dred_attack-02.wav"}, "w38/dred_death.wav"),
};

// Must be at least the highest class in the table, as it sizes the index; a row with a higher
// class would not compile.
constexpr std::uint16_t last_class = 360;
constexpr std::int16_t no_set = -1;

// Holds the row number for each class from 0 to 360, which saves a search at run time. Class 41 is
// in the first row and maps to 0, class 5 in the second and maps to 1.
constexpr std::array<std::int16_t, last_class + 1> set_of_class = [] {
  std::array<std::int16_t, last_class + 1> slots{};
  // Zero is a valid row number, so without this fill every unlisted class would get the first
  // row's sounds.
  slots.fill(no_set);
  for (std::size_t set = 0; set < table.size(); ++set) {
    for (std::size_t i = 0; i < table[set].class_count; ++i) slots[table[set].classes[i]] = static_cast<std::int16_t>(set);
  }
  return slots;
}();

// Counts classes with a row. A class listed twice takes a single slot, the later row overwriting
// the earlier, so the count falls short of the number of classes written in the table.
constexpr std::size_t filled_slots = [] {
  std::size_t filled = 0;
  for (std::int16_t slot : set_of_class) filled += slot != no_set ? 1 : 0;
  return filled;
}();
static_assert(table.size() == 71, "71 distinct sets");
// Adding a class means raising this number by one, and a new row raises the one above as well. If
// the build then still fails here, a class is repeated.
static_assert(filled_slots == 93, "93 classes have a set, none listed twice");

// None of these classes is in the table, so mob_sounds_by_id finds nothing for them; only the
// functions that ask is_skeleton first know their sounds.
constexpr std::array<std::uint16_t, 5> skeleton_family{14, 15, 16, 55, 56};
constexpr SetRow skeleton_set = row({}, {"mBone1.wav"}, {"eSwingWeapon1.wav", "eSwingWeapon2.wav"}, "mBone2.wav");
// Differs from the attack list in skeleton_set: for class 14, mob_sounds gives the two weapon
// swings, mob_attack_sounds this one name.
constexpr std::array<std::string_view, 1> skeleton_attack{"mBone1.wav"};

// By Verad Erizad kind 0 to 5.
constexpr std::array castle_sets{
    row({}, {"mHunter2.wav"}, {"mOrcCapAttack1.wav"}, "mBullDie.wav"),
    row({}, {}, {"mOrcArcherAttack1.wav"}, "mBullDie.wav"),
    row({}, {"mHunter2.wav"}, {"mBlackSkullAttack.wav"}, "mBlackSkullDie.wav"),
    row({}, {"mHunter2.wav"}, {"mBlackSkullAttack.wav"}, "mGrovenOlmerDie.wav"),
    row({}, {"mRedSkull.wav"}, {"mRedSkullAttack.wav"}, "mRedSkullDie.wav"),
    row({}, {"mMagicSkull.wav"}, {}, "mMagicSkull.wav"),
};

constexpr std::uint8_t quiet_idle_chance = 15;
constexpr std::uint8_t idle_chance = 16;
constexpr std::string_view bone_step = "mBone2.wav";

// The spans point into the set passed in, so it must outlive the result. The constant tables do; a
// temporary from row would leave them dangling.
MobSounds view(const SetRow& set) {
  return {.idle = std::span(set.idle.data(), set.idle_count),
          .attack = std::span(set.attack.data(), set.attack_count),
          .death = set.death.empty() ? std::nullopt : std::optional(set.death)};
}

bool is_skeleton(std::uint16_t monster_class) {
  for (std::uint16_t member : skeleton_family) {
    if (member == monster_class) return true;
  }
  return false;
}

}  // namespace

// Looks in the general table only, without the skeleton and castle rules of mob_sounds.
std::optional<MobSounds> mob_sounds_by_id(std::uint16_t monster_class) {
  // Guards the array access below, as the index ends at this class.
  if (monster_class > last_class) return std::nullopt;
  const std::int16_t set = set_of_class[monster_class];
  // Must come before the cast, which would turn -1 into a huge row number.
  if (set == no_set) return std::nullopt;
  return view(table[static_cast<std::size_t>(set)]);
}

// The special cases come first, so a castle kind hides any row the general table has for the same
// class.
std::optional<MobSounds> mob_sounds(std::uint16_t monster_class) {
  if (is_skeleton(monster_class)) return view(skeleton_set);
  const std::uint8_t kind = castle::object_kind(monster_class);
  // Kinds from 6 up have no castle set and go on to the general table.
  if (kind < castle_sets.size()) return view(castle_sets[kind]);
  return mob_sounds_by_id(monster_class);
}

// The span is empty both for a class without a set and for a set without attack names, such as
// that of class 46, so callers must check before picking a name.
std::span<const std::string_view> mob_attack_sounds(std::uint16_t monster_class) {
  if (is_skeleton(monster_class)) return skeleton_attack;
  const std::optional<MobSounds> set = mob_sounds(monster_class);
  return set ? set->attack : std::span<const std::string_view>{};
}

// Settles the cases in order: skeletons, then sets with a slash in an idle name, then all the
// rest. A class without a set ends up among the rest, with the same values as a common monster.
MobWalkSounds mob_walk_sounds(std::uint16_t monster_class) {
  if (is_skeleton(monster_class)) return {.step = std::nullopt, .idle_chance = idle_chance, .idle = false};
  if (const std::optional<MobSounds> set = mob_sounds(monster_class)) {
    for (std::string_view name : set->idle) {
      // One slash is enough, as in w34/wq_idle1.wav. In the tables above only classes from 304 up
      // have such idle names. Attack names are not looked at, so renaming or moving an idle file
      // can change what is returned here.
      if (name.find('/') != std::string_view::npos) {
        return {.step = std::nullopt, .idle_chance = quiet_idle_chance, .idle = false};
      }
    }
  }
  // Both classes share one row of the table, yet the step is tied to their numbers, so a class
  // added to that row gets no step sound by itself.
  const bool bone_steps = monster_class == 38 || monster_class == 67;
  return {.step = bone_steps ? std::optional(bone_step) : std::nullopt, .idle_chance = idle_chance, .idle = true};
}

}  // namespace ovrid_gui::sound
