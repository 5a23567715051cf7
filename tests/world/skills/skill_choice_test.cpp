/*
 * Checks how the attack skill and the buff are chosen, remembered, saved and passed on to the
 * hunt. Building the lists with `attack_skills` and `self_skills` also restores remembered
 * choices, drops those no longer listed and sets the default, so many tests call them only for
 * that effect and then read the state. Choices come in through `choose_skill` or, for digit keys,
 * `use_slot`, and both take a saver for the character's table. A subscription to the hunt settings
 * shows when the hunt is notified. The remaining tests cover the lookup by number and the labels.
 */
#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "items/item_maker.hpp"
#include "world/skills/skill_choice.hpp"

namespace ovrid_gui::world::skills {
namespace {

using ovrid_client::client::OwnCharacter;

// The class decides which learned skills count as assists: 26 is one for the elf but not for the
// wizard.
constexpr std::uint8_t DARK_WIZARD = 0x00;
constexpr std::uint8_t ELF = 0x40;

// The skills are kept just as given, unsorted and with duplicates, so the lists under test have to
// deal with both.
OwnCharacter character(std::uint8_t class_byte, std::vector<std::uint8_t> learned) {
  OwnCharacter own;
  own.class_byte = class_byte;
  own.learned_skills = std::move(learned);
  own.mp = 500;
  return own;
}

class SkillChoiceTest : public test::WithGui {
 protected:
  // Counts the saves and keeps the table saved last.
  CharSaver saver() {
    // The lambda holds `this`, so it may be called only while the fixture is alive.
    return [this](const config::Char& table) {
      ++saves;
      saved = table;
    };
  }
  void remember(std::optional<std::uint8_t> skill, std::optional<std::uint8_t> buff) {
    gui.hud.skills.pending_skill = skill;
    gui.hud.skills.pending_buff = buff;
  }

  int saves = 0;
  config::Char saved;
  // Subscribed while the fixture is built, before a test body runs, so the first default that a
  // test sets already shows as a change.
  hunt::HuntSettingsReceiver hunt = gui.hunt_settings_watch.subscribe();
};

TEST_F(SkillChoiceTest, WithNothingChosenTheHuntFollowsTheLowestLearnedSkill) {
  // Out of order, with 4 twice and 200 unknown: what remains is 4 and then 9, and the default is
  // the first of them.
  const auto own = character(DARK_WIZARD, {9, 4, 4, 200});
  const auto list = attack_skills(gui, own);
  ASSERT_EQ(list.size(), 2u);  // 200 has no record; 4 counts once
  EXPECT_EQ(list[0].number, 4);
  EXPECT_EQ(list[1].number, 9);  // found in the caster-centred table
  EXPECT_EQ(watched_attack(gui), 4);
  EXPECT_TRUE(hunt.has_changed());
  (void)hunt.current_marked_seen();
  (void)attack_skills(gui, own);
  EXPECT_FALSE(hunt.has_changed()) << "an unchanged default notifies nobody";
}

TEST_F(SkillChoiceTest, ChoosingTheNormalAttackIsSavedAsZeroAndKeptThoughSkillsAreLearned) {
  const auto own = character(DARK_WIZARD, {4, 9});
  (void)attack_skills(gui, own);
  // A buff is set beforehand so that the test can see the choice of an attack clear it.
  gui.hud.skills.buff_choice = 16;
  choose_skill(gui, choice::Attack{}, saver());
  EXPECT_EQ(saves, 1);
  // The normal attack is saved as 0 and not left empty. An empty value would mean that nothing was
  // chosen, and the default would take over again at the next start.
  EXPECT_EQ(saved.skill, 0);
  EXPECT_EQ(saved.buff, std::nullopt);
  EXPECT_EQ(gui.hud.skills.buff_choice, std::nullopt);
  (void)attack_skills(gui, own);
  // Here an empty value is the normal attack. Without the remembered choice, the second list would
  // have brought back the default, 4.
  EXPECT_EQ(watched_attack(gui), std::nullopt);
}

TEST_F(SkillChoiceTest, RememberedChoicesWaitUntilTheListsHoldThem) {
  struct Case {
    const char* name;
    std::optional<std::uint8_t> skill, buff;
    std::vector<std::uint8_t> learned;
    // A value in a `still_pending` field has not been restored yet. With 9 remembered and only 4
    // learned, the hunt uses 4 and 9 goes on waiting; once 9 is learned, it becomes the attack and
    // the field empties.
    std::optional<std::uint8_t> attack, buff_choice, still_pending_skill, still_pending_buff;
  };
  const Case cases[] = {
      {"skill 0 is the normal attack at once", 0, std::nullopt, {4}, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
      {"an unlearned skill waits; the default takes over", 9, std::nullopt, {4}, 4, std::nullopt, 9, std::nullopt},
      {"a learned skill is restored", 9, std::nullopt, {4, 9}, 9, std::nullopt, std::nullopt, std::nullopt},
      {"teleport waits until 6 is learned", std::nullopt, 6, {4}, 4, std::nullopt, std::nullopt, 6},
      {"teleport is restored once learned", std::nullopt, 6, {4, 6}, 4, 6, std::nullopt, std::nullopt},
      {"an assist of the class is restored", std::nullopt, 16, {16}, std::nullopt, 16, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    auto side = ovrid_client::test::make_session_side();
    config::Char table;
    table.skill = c.skill;
    table.buff = c.buff;
    // The remembered choices enter through the character's table, and every case starts from a new
    // state.
    world::GuiState state = world::make_gui_state(*side.client, footsteps::grids(), "Aria", table);
    const auto own = character(DARK_WIZARD, c.learned);
    (void)attack_skills(state, own);
    (void)self_skills(state, own);
    EXPECT_EQ(watched_attack(state), c.attack) << c.name;
    EXPECT_EQ(state.hud.skills.buff_choice, c.buff_choice) << c.name;
    EXPECT_EQ(state.hud.skills.pending_skill, c.still_pending_skill) << c.name;
    EXPECT_EQ(state.hud.skills.pending_buff, c.still_pending_buff) << c.name;
  }
}

TEST_F(SkillChoiceTest, AChosenSkillThatLeavesTheListFallsBackToTheDefault) {
  (void)attack_skills(gui, character(DARK_WIZARD, {4, 9}));
  choose_skill(gui, choice::Attack{9}, saver());
  EXPECT_EQ(watched_attack(gui), 9);
  (void)attack_skills(gui, character(DARK_WIZARD, {4}));
  // The lost choice is dropped entirely and not kept waiting, so the lowest learned skill applies
  // again.
  EXPECT_FALSE(gui.hud.skills.attack_chosen);
  EXPECT_EQ(watched_attack(gui), 4);
  gui.hud.skills.buff_choice = 26;
  (void)self_skills(gui, character(DARK_WIZARD, {26}));  // 26 is no wizard's assist
  EXPECT_EQ(gui.hud.skills.buff_choice, std::nullopt);
}

TEST_F(SkillChoiceTest, ChoosingTheCurrentBuffAgainSavesNothing) {
  const auto self = self_skills(gui, character(ELF, {26, 27}));
  ASSERT_EQ(self.assists.size(), 2u);
  // The first call saves and the second finds the same buff already chosen, so the count stays at
  // 1.
  choose_skill(gui, choice::Assist{self.assists[0]}, saver());
  choose_skill(gui, choice::Assist{self.assists[0]}, saver());
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(saved.buff, 26);
  EXPECT_EQ(gui.character.table.buff, 26);
}

TEST_F(SkillChoiceTest, ADigitKeyPicksItsSkillAndNotifiesEachTime) {
  auto own = character(ELF, {24, 26, 30});
  // The index in `block` is the digit: key 2 holds 24 and key 3 holds 26. The eight entries cover
  // digits 0 to 7, and digit 9 sits in the high byte of `tail`, hence the shift by 8.
  own.key_settings.block = {0, 0, 24, 26, 0, 0, 0, 0};
  own.key_settings.tail = 30 << 8;  // digit 9
  (void)attack_skills(gui, own);
  (void)hunt.current_marked_seen();
  use_slot(gui, own, 2, saver());
  EXPECT_EQ(watched_attack(gui), 24);
  EXPECT_TRUE(hunt.has_changed());
  (void)hunt.current_marked_seen();
  use_slot(gui, own, 2, saver());
  // This differs from the default, which notifies only when it changes: pressing a key is a choice
  // each time.
  EXPECT_TRUE(hunt.has_changed()) << "the same key again notifies again";
  use_slot(gui, own, 3, saver());
  EXPECT_EQ(gui.hud.skills.buff_choice, 26);
  use_slot(gui, own, 9, saver());
  // A summon is kept in the same field as an assist, so it replaces the 26 chosen just before.
  EXPECT_EQ(gui.hud.skills.buff_choice, 30);
  const int before = saves;
  use_slot(gui, own, 0, saver());  // an empty key
  // A 0 in the key settings means that no skill is on the key. It must not be taken for the normal
  // attack, which is also saved as 0.
  EXPECT_EQ(saves, before);
}

TEST_F(SkillChoiceTest, LookupsOrderAttackThenAssistThenSummonThenTeleport) {
  const std::vector<SkillInfo> attacks{*SkillInfo::by_number(4)};
  const SelfLists self{ovrid_client::data::available_assist_skills(ELF, std::vector<std::uint8_t>{26}),
                       ovrid_client::data::available_summons(ELF, std::vector<std::uint8_t>{30}), true};
  EXPECT_EQ(skill_choice_of(4, attacks, self), (SkillChoice{choice::Attack{4}}));
  EXPECT_TRUE(std::holds_alternative<choice::Assist>(*skill_choice_of(26, attacks, self)));
  EXPECT_TRUE(std::holds_alternative<choice::Summon>(*skill_choice_of(30, attacks, self)));
  EXPECT_EQ(skill_choice_of(6, attacks, self), (SkillChoice{choice::Teleport{}}));
  // Teleport is found only when the lists say it is available; the number 6 alone is not enough.
  EXPECT_EQ(skill_choice_of(6, attacks, SelfLists{}), std::nullopt);
  EXPECT_EQ(skill_choice_of(0, attacks, self), std::nullopt);
}

TEST_F(SkillChoiceTest, LabelsShowTheBuffFirstThenTheHuntsSkill) {
  const auto own = character(ELF, {26, 60});
  const auto attacks = attack_skills(gui, own);
  const auto self = self_skills(gui, own);
  ovrid_client::world::Inventory bag;
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "冲击");
  // The same item is tried with and without its skill, and only with it does the label change, so
  // the item's kind alone does not decide.
  bag[1] = items::test::make_item({.group = 2, .index = 10, .skill = true, .slot = 1});
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "冲击波");
  bag[1] = items::test::make_item({.group = 2, .index = 10, .skill = false, .slot = 1});
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "冲击");
  gui.hud.skills.buff_choice = 26;
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "治疗");
  gui.hud.skills.buff_choice = TELEPORT;
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "瞬间移动");
  // Choosing the normal attack clears the teleport set above, otherwise the label would still show
  // it. An empty saver is accepted here.
  choose_skill(gui, choice::Attack{}, {});
  EXPECT_EQ(attack_skill_label(gui, attacks, self, bag), "普通攻击");
}

TEST(SkillKeyLabel, TheFirstDigitHoldingTheSkillGoesInFront) {
  // 24 is on digits 3 and 7, and the lower one is shown.
  const std::array<std::uint8_t, 10> keys{0, 0, 0, 24, 0, 0, 0, 24, 0, 0};
  EXPECT_EQ(skill_key_label(keys, "多重箭", 24), "(3) 多重箭");
  EXPECT_EQ(skill_key_label(keys, "火球", 4), "火球");
  // The unused keys hold 0 as well, so a plain search would put "(0)" in front of the normal
  // attack.
  EXPECT_EQ(skill_key_label(keys, "普通攻击", 0), "普通攻击");
}

TEST(SkillChoiceDeathTest, ADigitPastNineIsFatal) {
  auto side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
  // 9 is the last valid digit, so 10 is the first one past the end. The empty pattern accepts any
  // message, and only the death itself is checked.
  EXPECT_DEATH(use_slot(gui, character(ELF, {}), 10, {}), "");
}

}  // namespace
}  // namespace ovrid_gui::world::skills
