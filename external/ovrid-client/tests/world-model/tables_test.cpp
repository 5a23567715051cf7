#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ovrid_client/data/event_tiers.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/data/monster_table.hpp"
#include "ovrid_client/data/skills.hpp"

namespace ovrid_client::data {
namespace {

constexpr std::string_view thirteen_more = " 1 2 3 4 5 6 7 8 9 10 11 12 13";

std::string monster_line(std::string_view head) { return std::string{head} + std::string{thirteen_more}; }

TEST(MonsterTable, LinesNeedSixteenFieldsAndPlainNumbers) {
  struct Case {
    std::string line;
    std::optional<std::uint16_t> used_class;
  };
  const Case cases[] = {
      {monster_line("3 蜘蛛 2"), 3},
      {monster_line("+12 Goblin 4"), 12},
      {monster_line("3 Spider 2") + " 14", std::nullopt},          // 17 fields
      {"3 Spider 2 1 2 3 4 5 6 7 8 9 10 11 12", std::nullopt},      // 15 fields
      {monster_line("70000 Giant 2"), std::nullopt},                // overflows 16 bits
      {monster_line("-3 Spider 2"), std::nullopt},
      {monster_line("+ Spider 2"), std::nullopt},
      {monster_line("3a Spider 2"), std::nullopt},
      {monster_line("3 Spider ++2"), std::nullopt},
      {monster_line("//3 Spider 2"), std::nullopt},                 // no comment syntax: not a number
      {monster_line("7\tTab\u3000\u00A0 2"), 7},  // tabs and Unicode spaces separate too
  };
  for (const Case& c : cases) {
    const MonsterTable table = parse_monster_table(c.line);
    EXPECT_EQ(table.by_class.size(), c.used_class ? 1U : 0U) << c.line;
    if (c.used_class) {
      EXPECT_NE(table.find(*c.used_class), nullptr) << c.line;
    }
  }
}

TEST(MonsterTable, SeparatorsLineEndsAndReplacement) {
  const std::string text = "class name level ... header\r\n" + monster_line("5\u3000毒蜘蛛\t\t9") + "\r\n" +
                           monster_line("6 Bull 12") + "\n" + monster_line("6 Bull-Fighter 13");
  const MonsterTable table = parse_monster_table(text);
  ASSERT_EQ(table.by_class.size(), 2U);
  EXPECT_EQ(*table.find(5), (MonsterInfo{"毒蜘蛛", 9}));
  EXPECT_EQ(*table.find(6), (MonsterInfo{"Bull-Fighter", 13}));  // the later line wins
  EXPECT_EQ(table.find(7), nullptr);
}

TEST(ItemAttrs, CommentsHexCodesAndBadLines) {
  const std::string text =
      "// id w h DmgMin DmgMax Speed Def DefE DefR DmgMinE DmgMaxE MLv. Skill DropLv DLE name\n"
      "C-0F 1 1 0 0 0 0 0 0 0 0 0 0 0 0 混沌宝石 // the jewel of chaos, words ignored\n"
      "0-0A 1 3 1 2 3 4 5 6 7 8 9 10 11 12 Sword\n"
      "+0-+0B 2 4 1 2 3 4 5 6 7 8 9 10 11 12 Blade\n"
      "G-01 1 1 1 2 3 4 5 6 7 8 9 10 11 12 BadGroup\n"
      "1-100 1 1 1 2 3 4 5 6 7 8 9 10 11 12 IndexTooBig\n"
      "1-01 256 1 1 2 3 4 5 6 7 8 9 10 11 12 TooWide\n"
      "1-02 1 1 1 2 3 4 5 6 7 8 9 10 11 Short\n"
      "0-0A 2 2 1 2 3 4 5 6 7 8 9 10 11 12 LongSword\n";
  const ItemAttrs attrs = parse_item_attrs(text);
  EXPECT_EQ(attrs.by_code.size(), 3U);
  EXPECT_EQ(attrs.name({12, 15}), "混沌宝石");
  EXPECT_EQ(attrs.name({0, 10}), "LongSword");
  EXPECT_EQ(attrs.size({0, 10}), (ItemSize{2, 2}));
  EXPECT_EQ(attrs.size({0, 11}), (ItemSize{2, 4}));
  EXPECT_EQ(attrs.name({1, 1}), std::nullopt);
  EXPECT_EQ(attrs.size({9, 9}), (ItemSize{1, 1}));  // unknown codes take one cell
}

TEST(TextTables, MissingFilesGiveEmptyTables) {
  const auto folder = std::filesystem::temp_directory_path() / "ovrid-tables-test";
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(load_monster_table(folder).by_class.empty());
  EXPECT_TRUE(load_item_attrs(folder).by_code.empty());
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Monster.txt") << monster_line("1 Bull 6") << "\n";
  std::ofstream(folder / "ItemAttrs.txt") << "0-00 1 2 1 2 3 4 5 6 7 8 9 10 11 12 Knife\n";
  EXPECT_EQ(load_monster_table(folder).find(1)->name, "Bull");
  EXPECT_EQ(load_item_attrs(folder).size({0, 0}), (ItemSize{1, 2}));
  std::filesystem::remove_all(folder);
}

TEST(NpcClasses, AreTheListedOnes) {
  for (std::uint16_t npc : {226, 230, 240, 246, 248, 253, 256, 368, 370}) EXPECT_TRUE(is_npc_class(npc)) << npc;
  for (std::uint16_t monster : {0, 225, 231, 239, 247, 252, 257, 367, 371}) EXPECT_FALSE(is_npc_class(monster)) << monster;
}

TEST(Skills, MainCasterAndAreaLookUps) {
  EXPECT_EQ(SkillInfo::by_number(9), nullptr);  // only in the caster-centred table
  ASSERT_NE(SkillInfo::area(9), nullptr);
  EXPECT_EQ(SkillInfo::area(9)->area_kind, 5);
  EXPECT_EQ(SkillInfo::area(8), SkillInfo::by_number(8));  // aimed area kind 1
  EXPECT_EQ(SkillInfo::area(1), nullptr);                  // single target
  EXPECT_EQ(SkillInfo::area(40), SkillInfo::caster_area(40));
  EXPECT_EQ(SkillInfo::caster_area(8), nullptr);
  const SkillInfo* nova = SkillInfo::by_number(65);
  ASSERT_NE(nova, nullptr);
  EXPECT_EQ(nova->name, "圣极光");
  EXPECT_EQ(nova->range, 10);
  EXPECT_EQ(SkillInfo::by_number(66), nullptr);
}

TEST(Skills, AssistSkillsBelongToTheirFamily) {
  EXPECT_EQ(assist_skill_name(26, 0x00), std::nullopt);
  EXPECT_EQ(assist_skill_name(26, 0x40), "治疗");
  EXPECT_EQ(assist_skill_name(16, 0x1F), "守护之魂");
  EXPECT_EQ(assist_skill_name(48, 0x20), "生命之光");
  EXPECT_EQ(assist_skill_name(30, 0x40), std::nullopt);  // a summon, not an assist skill
  EXPECT_EQ(AssistSkill::for_class(28, 0x41)->mana, 40);

  const std::uint8_t learned[] = {28, 16, 26, 48};
  const auto elf = available_assist_skills(0x40, learned);
  ASSERT_EQ(elf.size(), 2U);
  EXPECT_EQ(elf[0].skill, 26);  // table order, not learned order
  EXPECT_EQ(elf[1].skill, 28);
  EXPECT_TRUE(available_assist_skills(0x60, learned).empty());
}

TEST(Skills, SummonsAreTheElfsOnly) {
  EXPECT_EQ(Summon::by_skill(30)->monster_class, 26);
  EXPECT_EQ(Summon::by_monster(151)->skill, 36);
  EXPECT_EQ(Summon::by_monster(150)->monster_name, "守护兽图卡");
  EXPECT_EQ(Summon::by_skill(37), nullptr);
  const std::uint8_t learned[] = {31, 99, 30};
  const auto elf = available_summons(0x40, learned);
  ASSERT_EQ(elf.size(), 2U);
  EXPECT_EQ(elf[0].skill, 30);
  EXPECT_EQ(elf[1].skill, 31);
  EXPECT_TRUE(available_summons(0x20, learned).empty());
}

TEST(Gates, FirstGateHoldingTheTile) {
  const Gate* first = Gate::at(0, 122, 232);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->number, 1);
  EXPECT_EQ(first->target_map, 1);
  EXPECT_EQ(Gate::at(0, 4, 38), nullptr);
  EXPECT_EQ(Gate::at(0, 5, 38)->number, 18);
  EXPECT_EQ(Gate::at(1, 122, 232), nullptr);  // another map
  EXPECT_TRUE(Gate::contains(*first, 123, 233));
  EXPECT_FALSE(Gate::contains(*first, 124, 233));
}

TEST(EventTiers, BracketsBySpecialOrNormalClass) {
  struct Case {
    ClassByte class_byte;
    std::uint16_t level;
    std::optional<std::uint8_t> castle, square;
  };
  const Case cases[] = {
      {0x60, 60, 1, 1},  {0x20, 12, std::nullopt, std::nullopt}, {0x60, 10, 1, std::nullopt},
      {0x20, 15, 1, 1},  {0x9F, 311, 7, 6},                       {0xA0, 131, 3, 2},
      {0x00, 65535, 7, 6}, {0x60, 110, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(verad_erizad_tier(c.class_byte, c.level), c.castle) << int{c.class_byte} << " " << c.level;
    EXPECT_EQ(reror_ovorez_tier(c.class_byte, c.level), c.square) << int{c.class_byte} << " " << c.level;
  }
  EXPECT_EQ(verad_erizad_of_map(11), 1);
  EXPECT_EQ(verad_erizad_of_map(17), 7);
  EXPECT_EQ(verad_erizad_of_map(18), std::nullopt);
  EXPECT_EQ(verad_erizad_of_map(10), std::nullopt);
  EXPECT_TRUE(reror_ovorez_of_map(9));
  EXPECT_TRUE(reror_ovorez_of_map(32));
  EXPECT_FALSE(reror_ovorez_of_map(10));
  EXPECT_EQ(cloak_look(3), 0x0600'0301U);
  EXPECT_EQ(cloak_look(7), 0x0601'0701U);
}

TEST(Guilds, NameChecksInOrder) {
  EXPECT_EQ(check_guild_name("").error(), GuildNameError::Empty);
  EXPECT_EQ(check_guild_name("五个汉字名").error(), GuildNameError::too_long(10));
  EXPECT_TRUE(check_guild_name("四个汉字").has_value());
  EXPECT_TRUE(check_guild_name("Knights8").has_value());
  EXPECT_EQ(check_guild_name("a b").error(), GuildNameError::HasWhitespace);
  EXPECT_EQ(check_guild_name("ab\x7F").error(), GuildNameError::HasWhitespace);
  EXPECT_EQ(check_guild_name("ab\u3000").error(), GuildNameError::HasWhitespace);
  EXPECT_EQ(check_guild_name("a😀").error(), GuildNameError::NotGbk);
  EXPECT_EQ(check_guild_name("a b 😀 c d e f").error(), GuildNameError::NotGbk);  // before the length
}

TEST(Guilds, NoGuildStatusFindsNothing) {
  const std::map<std::uint32_t, GuildInfo> infos{{7, GuildInfo{"Seven", {}}}};
  EXPECT_EQ(find_guild_info(infos, 7, 0)->name, "Seven");
  EXPECT_EQ(find_guild_info(infos, 7, no_guild_status), nullptr);
  EXPECT_EQ(find_guild_info(infos, 8, 0), nullptr);
}

}  // namespace
}  // namespace ovrid_client::data
