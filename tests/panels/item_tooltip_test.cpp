// The tooltip's lines: a plain, an excellent, a harmony and an unusable item, and the rules that
// pick names, requirement colours, option and excellent texts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/item_maker.hpp"
#include "items/item_table.hpp"
#include "panels/item_tooltip.hpp"

namespace ovrid_gui::panels {


namespace {

using items::test::ItemSpec;
using items::test::make_item;

// Turns short item specs into real item records, asks for their tooltip and compares the lines,
// each of which is a coloured text or a separator. The spec passes through make_item and then
// item_tooltip, together with a small name table, the requirements and one fixed knight, so a test
// states only what it varies. Colour carries meaning: white for plain or met, red for unmet, green
// for an excellent name and OPTION for skills and bonuses. The last test uses placed_item_tooltip,
// which finds the character and pet data in a client snapshot.
constexpr std::uint32_t WHITE = 0xffffffff;
constexpr std::uint32_t GREEN = 0xff80ff70;
constexpr std::uint32_t RED = 0xff5050ff;
constexpr std::uint32_t OPTION = 0xffffb48c;

const TooltipLine GAP = TooltipSeparator{};
// Wraps a text in the variant type, so that expected lists can mix texts with GAP and be compared
// whole.
TooltipLine text(std::string value, std::uint32_t colour) { return text::TooltipLine{std::move(value), colour}; }

// Names are looked up by group and index. Codes left out on purpose fall back to hexadecimal, so
// (14, 13) shows as E-0D and (12, 11) as C-0B. Adding one of those here would break the cases that
// expect the code.
ovrid_client::data::ItemAttrs names() {
  ovrid_client::data::ItemAttrs attrs;
  attrs.by_code[{0, 0}] = {"波刃剑", {1, 2}};
  attrs.by_code[{0, 3}] = {"弯刀", {1, 3}};
  attrs.by_code[{6, 2}] = {"盾", {2, 2}};
  attrs.by_code[{12, 0}] = {"精灵之翼", {3, 2}};
  attrs.by_code[{12, 5}] = {"飞龙之翼", {3, 2}};
  attrs.by_code[{13, 31}] = {"兽之灵魂", {1, 1}};
  attrs.by_code[{13, 37}] = {"变身戒指", {1, 1}};
  attrs.by_code[{14, 3}] = {"治疗药水", {1, 1}};
  return attrs;
}

// The attributes are chosen to fall on both sides of the needs: strength 85 is below the 120 asked
// for, and agility 40 is exactly enough. Changing them changes the expected colours and
// shortfalls.
ovrid_client::client::OwnCharacter knight() {
  ovrid_client::client::OwnCharacter own;
  own.class_byte = 32;
  own.level = 50;
  own.strength = 85;
  own.agility = 40;
  own.energy = 20;
  own.command = 0;
  return own;
}

// The five tiers stand for the classes in the order in which the unusable lines are listed, with
// the knight second. 0 shuts a class out, and the default of 1 lets this knight use the item.
items::ItemRequirements needs(std::uint16_t level, std::uint16_t strength, std::uint16_t agility,
                              std::array<std::uint8_t, 5> tiers = {1, 1, 1, 1, 1}) {
  items::ItemRequirements needs;
  needs.level = level;
  needs.strength = strength;
  needs.agility = agility;
  needs.class_tiers = tiers;
  return needs;
}

// Requirements left out ask for nothing, so tests of names and options get no requirement lines.
std::vector<TooltipLine> tooltip(const ItemSpec& item, const items::ItemRequirements& requirements = {}) {
  return item_tooltip(make_item(item), names(), requirements, knight());
}

TEST(ItemTooltip, PlainItemWithRequirementsMetAndUnmet) {
  // The shortfall has a line of its own right after the unmet need: 120 - 85 = 35. A need that is
  // met exactly stays white.
  const std::vector<TooltipLine> expected{
      text("弯刀 +3", WHITE), GAP,
      text("所需等级: 30", WHITE),  text("所需力量: 120", RED), text("(还需 35)", RED), text("所需敏捷: 40", WHITE),
  };
  EXPECT_EQ(tooltip({.group = 0, .index = 3, .level = 3}, needs(30, 120, 40)), expected);
}

TEST(ItemTooltip, ExcellentItemWithSkillLuckOptionAndItsExcellentLines) {
  // Luck adds two lines and option 3 adds 3 × 4 = 12. The excellent lines run from the highest bit
  // to the lowest, here 32, 8 and 1, and have a separator of their own.
  const std::vector<TooltipLine> expected{
      text("卓越的 波刃剑 +9", GREEN),
      GAP,
      text("地裂斩 (MP:9)", OPTION),
      text("幸运 (灵魂宝石之成功机率 +25%)", OPTION),
      text("幸运 (会心一击 +5%)", OPTION),
      text("追加攻击力 +12", OPTION),
      GAP,
      text("卓越攻击几率增加 +10%", OPTION),
      text("攻击力增加 +2%", OPTION),
      text("杀死怪物时魔法值恢复 +8%", OPTION),
  };
  // Bits 32, 8, 4 and 1: a weapon has no line for bit 4.
  EXPECT_EQ(tooltip({.group = 0, .index = 0, .level = 9, .option = 3, .luck = true, .skill = true, .excellent = 0x2D}),
            expected);
}

TEST(ItemTooltip, EverySkillLineBelongsToAnItemOfTheBuiltInTable) {
  const std::string_view lines[] = {
      "圣盾防御 (MP:30)", "地裂斩 (MP:9)", "牙突刺 (MP:9)",    "升龙击 (MP:8)",  "旋风斩 (MP:9)",
      "天地十字剑(MP:10)", "多重箭(MP:5)",  "流星焰(MP:9)",     "天雷闪 (MP:15)", "冲击波技能 (魔法值:10)",
  };
  // A set, because many items share a skill. Other lines in the OPTION colour may get in too,
  // which does no harm since the test only asks whether each skill text is present.
  std::set<std::string> shown;
  for (const auto& [code, entry] : items::ItemTable::built_in().entries()) {
    // The item need not be in names(): only the skill line is looked at, not the name.
    const auto lines_of_item = tooltip({.group = code.group, .index = code.index, .skill = true});
    for (const TooltipLine& line : lines_of_item) {
      // get_if gives null for a separator, so the colour is read only from text lines.
      if (const auto* t = std::get_if<text::TooltipLine>(&line); t && t->colour == OPTION) shown.insert(t->text);
    }
  }
  for (const std::string_view line : lines) EXPECT_TRUE(shown.contains(std::string(line))) << line;
  // The sceptres' skill is the one whose name "冲击波" they lend the Dark Lord's skill 60.
  for (std::uint8_t index = 8; index <= 12; ++index) EXPECT_EQ(items::ItemTable::skill_of({2, index}), 66) << +index;
}

TEST(ItemTooltip, HarmonyOptionActiveOnceTheLevelReachesIt) {
  // Option 2 of the physical pool at harmony level 3.
  EXPECT_EQ(tooltip({.group = 0, .index = 3, .level = 3, .harmony = 0x23}),
            (std::vector<TooltipLine>{text("弯刀 +3", WHITE), GAP, text("最大攻击力提升 +6", 0xff40ccff)}));
  // In 0x23 the high four bits are the option, 2, and the low four its level, 3. An item at +2 has
  // not reached 3, so the line is kept but greyed.
  EXPECT_EQ(tooltip({.group = 0, .index = 3, .level = 2, .harmony = 0x23}).back(), text("最大攻击力提升 +6", 0xff908888));
  // The high four bits of 0x0F are 0, which means no option whatever the level. One line is left,
  // so the separator goes as well.
  EXPECT_EQ(tooltip({.group = 0, .index = 3, .harmony = 0x0F}).size(), 1u) << "no option below 16";
}

TEST(ItemTooltip, UnusableItemNamesTheClassesThatMayUseIt) {
  // The knight's tier is 0 here, and only the classes with a tier above 0 are named, the third and
  // the fifth.
  const std::vector<TooltipLine> expected{
      text("弯刀", WHITE), GAP, text("弓箭手可以使用", RED), text("圣导师可以使用", RED),
  };
  EXPECT_EQ(tooltip({.group = 0, .index = 3}, needs(0, 0, 0, {0, 0, 1, 0, 1})), expected);
  // Other classes being shut out adds no line as long as this character may use the item.
  EXPECT_EQ(tooltip({.group = 0, .index = 3}, needs(0, 0, 0, {0, 1, 0, 0, 0})).size(), 1u) << "a knight may";
  // Tier 2 is above this knight's, so the item is unusable and all five classes are listed, his
  // own included.
  EXPECT_EQ(tooltip({.group = 0, .index = 3}, needs(0, 0, 0, {1, 2, 1, 1, 1})),
            (std::vector<TooltipLine>{text("弯刀", WHITE), GAP, text("魔法师可以使用", RED), text("骑士可以使用", RED),
                                      text("弓箭手可以使用", RED), text("魔剑士可以使用", RED),
                                      text("圣导师可以使用", RED)}))
      << "a knight below its tier";
}

TEST(ItemTooltip, NamesCountsAndLevels) {
  struct Case {
    const char* name;
    ItemSpec item;
    std::vector<TooltipLine> lines;
  };
  // Durability serves as the count for potions, and a count of 0 is shown as 1. For the orb the
  // level both appears in the name and goes with the summon line.
  const Case cases[] = {
      {"an unknown code shows its code", {.group = 14, .index = 13}, {text("E-0D", WHITE)}},
      {"+0 shows no level", {.group = 0, .index = 3}, {text("弯刀", WHITE)}},
      {"(13,31) never shows its level", {.group = 13, .index = 31, .level = 2}, {text("兽之灵魂", WHITE)}},
      {"a potion's count", {.group = 14, .index = 3, .durability = 12}, {text("治疗药水", WHITE), text("数量: 12", WHITE)}},
      {"a count of 0 is one", {.group = 14, .index = 3}, {text("治疗药水", WHITE), text("数量: 1", WHITE)}},
      {"a summon orb's summon", {.group = 12, .index = 11, .level = 2},
       {text("C-0B +2", WHITE), text("召唤 暗杀者", OPTION)}},
      {"(13,37) is never excellent", {.group = 13, .index = 37, .excellent = 0x3F}, {text("变身戒指", WHITE)}},
  };
  for (const Case& c : cases) EXPECT_EQ(tooltip(c.item), c.lines) << c.name;
  // The knight is level 50, so a need of 400 would add a red line if it were not dropped for this
  // item. A single line proves that it is.
  EXPECT_EQ(item_tooltip(make_item({.group = 13, .index = 14}), names(), needs(400, 0, 0), knight()).size(), 1u)
      << "(13,14) asks for no level";
}

TEST(ItemTooltip, AdditionalOptionAndExcellentTextsByItem) {
  struct Case {
    const char* name;
    ItemSpec item;
    std::vector<std::string> options;  // the texts after the name block
  };
  // The step of the option depends on the item: 4 a level for attack, magic and defence, 5 for a
  // shield's rate and 1% for life recovery. The extra option counts as 4 more levels, so the boots
  // have (1 + 4) × 4 = 20. On wings some excellent bits choose which option text is used instead
  // of adding a line: 0x14 is 16 + 4, where 16 picks magic and 4 gives the life line.
  const Case cases[] = {
      {"elf wings, option 3", {.group = 12, .index = 0, .option = 3}, {"生命自动回复 3%"}},
      {"sword, option 3", {.group = 0, .index = 3, .option = 3}, {"追加攻击力 +12"}},
      {"shield, option 2", {.group = 6, .index = 2, .option = 2}, {"追加防御率 +10"}},
      {"boots, option 1 + 4", {.group = 11, .index = 2, .option = 1, .extra_option = true}, {"追加防御力 +20"}},
      {"staff", {.group = 5, .index = 1, .option = 1}, {"追加魔法攻击力 +4"}},
      {"arrows have none", {.group = 4, .index = 15, .option = 2}, {}},
      {"ring (13,24) has none", {.group = 13, .index = 24, .option = 2}, {}},
      {"wings (12,5), bit 32 picks attack", {.group = 12, .index = 5, .option = 1, .excellent = 0x20},
       {"追加攻击力 +4"}},
      {"wings (12,5) with bits 8 and 2 show mana twice", {.group = 12, .index = 5, .option = 1, .excellent = 0x0A},
       {"生命自动回复 1%", "魔法值 +50", "魔法值 +50"}},
      {"wings (12,37): bit 16 picks magic, bit 4 is the life line", {.group = 12, .index = 37, .option = 2, .excellent = 0x14},
       {"追加魔法攻击力 +8", "生命值 +50"}},
      {"weapon bits 4 and 8 give only the 2% line", {.group = 0, .index = 3, .excellent = 0x0C}, {"攻击力增加 +2%"}},
      {"armour, every bit", {.group = 8, .index = 2, .excellent = 0x3F},
       {"最大生命值增加 4%", "最大魔法值增加 4%", "伤害减少 4%", "伤害反射 5%", "防御成功率增加 10%",
        "杀死怪物时所获金增加 40%"}},
      {"orbs show no excellent lines", {.group = 12, .index = 7, .excellent = 0x3F}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    const auto lines = tooltip(c.item);
    // Starts at 1 to leave out the name. The colour test below also drops requirements and counts,
    // so only option and excellent texts are compared.
    for (std::size_t k = 1; k < lines.size(); ++k) {
      if (const auto* line = std::get_if<text::TooltipLine>(&lines[k])) {
        if (line->colour == OPTION) seen.push_back(line->text);
      }
    }
    EXPECT_EQ(seen, c.options) << c.name;
  }
}

TEST(PlacedItemTooltip, RequirementsOfThePlaceThePetLiesIn) {
  ovrid_client::client::ClientState snapshot;
  // Must run before own_character is set, since it checks the empty result for a missing
  // character.
  EXPECT_TRUE(placed_item_tooltip(snapshot, {{}, make_item({.group = 13, .index = 5}), 0, 20}, names()).empty())
      << "no character, no tooltip";
  snapshot.own_character = knight();
  // knight() has no command. 400 lies between the two needs below, so one comes out white and the
  // other red.
  snapshot.own_character->command = 400;
  // Pets are keyed by container and slot. Both lie in slot 20, so only the container can tell
  // level 10 from level 20.
  snapshot.pet_info[{0, 20}] = {make_item({.group = 13, .index = 5}), 10};
  snapshot.pet_info[{1, 20}] = {make_item({.group = 13, .index = 5}), 20};
  const auto command_line = [&](std::uint8_t container) {
    const auto lines = placed_item_tooltip(snapshot, {{}, make_item({.group = 13, .index = 5}), container, 20}, names());
    for (const TooltipLine& line : lines) {
      const auto* text = std::get_if<text::TooltipLine>(&line);
      if (text != nullptr && text->text.starts_with("需要统率")) return *text;
    }
    // If no such line exists, an empty one is returned, and the comparison fails with a readable
    // message.
    return text::TooltipLine{};
  };
  // The needs fit 185 + 15 × level: 335 at level 10 and 485 at level 20.
  EXPECT_EQ(command_line(0), (text::TooltipLine{"需要统率: 335", WHITE})) << "the bag's pet of level 10";
  EXPECT_EQ(command_line(1), (text::TooltipLine{"需要统率: 485", RED})) << "the warehouse's of level 20";
  // Container 2 has no entry in pet_info, and the 200 expected is what the same sum gives for
  // level 1: 185 + 15.
  EXPECT_EQ(command_line(2), (text::TooltipLine{"需要统率: 200", WHITE})) << "a shop's pet is not known";
}

}  // namespace
}  // namespace ovrid_gui::panels
