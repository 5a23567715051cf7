/*
 * Builds an item's tooltip as a list of blocks, each made by one function from the item record,
 * its requirements and the own character. A block function returns an empty block when it has
 * nothing to say, and item_tooltip joins the rest with separators. The option and excellent texts
 * are chosen by item group and index, so a new item kind may need a place in additional_option and
 * in excellent_block. placed_item_tooltip is the entry that first looks up the requirements for
 * the place the item lies in.
 */
#include "panels/item_tooltip.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "items/item_bytes.hpp"
#include "items/item_name.hpp"
#include "mix/boxes.hpp"
#include "ovrid_client/data/harmony.hpp"
#include "ovrid_client/data/skills.hpp"
#include "require/require.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::panels {

namespace {

using ovrid_client::proto::msg::ItemRecord;
using Block = std::vector<text::TooltipLine>;

constexpr ItemCode SPIRIT{13, 31};  // never shows its level
constexpr ItemCode SUMMON_ORB{12, 11};
constexpr ItemCode LEVEL_FREE_PENDANT{13, 14};
// An orb's level is added to this number to get its skill, so levels 0 to 6 cover skills 30 to 36.
constexpr std::uint8_t FIRST_SUMMON_SKILL = 30;
constexpr std::uint8_t LAST_SUMMON_LEVEL = 6;

struct SkillLine {
  std::uint8_t skill;
  std::string_view text;
};
// A skill without a row here gets no line in the tooltip, even when the item carries it.
constexpr std::array<SkillLine, 10> SKILL_LINES{{
    {18, "圣盾防御 (MP:30)"},
    {19, "地裂斩 (MP:9)"},
    {20, "牙突刺 (MP:9)"},
    {21, "升龙击 (MP:8)"},
    {22, "旋风斩 (MP:9)"},
    {23, "天地十字剑(MP:10)"},
    {24, "多重箭(MP:5)"},
    {49, "流星焰(MP:9)"},
    {56, "天雷闪 (MP:15)"},
    {66, "冲击波技能 (魔法值:10)"},
}};

constexpr std::string_view ATTACK = "追加攻击力";
constexpr std::string_view MAGIC = "追加魔法攻击力";
constexpr std::string_view DEFENSE = "追加防御力";
// option_block compares the chosen text with this one to decide on the percent form, so the
// wording must differ from the three texts above.
constexpr std::string_view REGENERATION = "生命自动回复";

// Excellent lines for bits 32, 16, 8, 4, 2 and 1, in that order; empty for no line.
constexpr std::array<std::string_view, 6> WEAPON_EXCELLENT{
    "卓越攻击几率增加 +10%", "攻击力增加 +等级/20", "攻击力增加 +2%", "", "杀死怪物时生命值恢复 +8%",
    "杀死怪物时魔法值恢复 +8%"};
constexpr std::array<std::string_view, 6> ARMOUR_EXCELLENT{
    "最大生命值增加 4%", "最大魔法值增加 4%", "伤害减少 4%", "伤害反射 5%", "防御成功率增加 10%",
    "杀死怪物时所获金增加 40%"};

// Rows pair a bit with its text, and their order in the table is the order of the lines shown,
// whatever the bit values.
struct BitLine {
  std::uint8_t bit;
  std::string_view text;
};
constexpr std::array<BitLine, 4> WING_EXCELLENT{{{8, "魔法值 +50"}, {1, "生命值 +50"}, {2, "魔法值 +50"}, {4, "无视防御力 +3%"}}};
constexpr std::array<BitLine, 4> GREAT_WING_EXCELLENT{
    {{4, "生命值 +50"}, {8, "魔法值 +50"}, {1, "无视防御力 +3%"}, {2, "反弹攻击 +5%"}}};

// Both ends count as inside.
bool in(std::uint8_t value, std::uint8_t from, std::uint8_t to) { return value >= from && value <= to; }

text::TooltipLine line(std::string text, std::uint32_t colour) { return {std::move(text), colour}; }

// The name line is present for any item, so this block is never empty and the tooltip always opens
// with it. The prefix and the level are added to the name before the line is built, as in "卓越的 " +
// name + " +7".
Block name_block(const ItemRecord& item, const ovrid_client::data::ItemAttrs& attrs) {
  std::string name = items::item_name(item.code(), &attrs);
  const bool excellent = items::is_excellent(item);
  if (excellent) name = "卓越的 " + name;
  if (item.level != 0 && item.code() != SPIRIT) name += " +" + std::to_string(item.level);
  Block block{line(std::move(name), excellent ? TOOLTIP_EXCELLENT : TOOLTIP_WHITE)};
  if (item.group == 14 && (item.index <= 6 || item.index == 9)) {
    // A count of 0 is one item.
    block.push_back(line("数量: " + std::to_string(std::max<unsigned>(item.durability, 1)), TOOLTIP_WHITE));
  } else if (item.code() == SUMMON_ORB && item.level <= LAST_SUMMON_LEVEL) {
    // The level check above keeps this within 30 to 36; level 2 gives skill 32. If no summon is
    // found for the skill, the name stands alone.
    const auto skill = static_cast<std::uint8_t>(FIRST_SUMMON_SKILL + item.level);
    const auto* summon = ovrid_client::data::Summon::by_skill(skill);
    if (summon != nullptr) block.push_back(line(std::string(summon->spell_name), TOOLTIP_OPTION));
  }
  return block;
}

// Compares each need with the character's own value and skips needs of 0, so an item without
// requirements yields an empty block.
Block requirement_block(const ItemRecord& item, const items::ItemRequirements& needs,
                        const ovrid_client::client::OwnCharacter& own) {
  struct Need {
    std::string_view name;
    std::uint16_t needed;
    std::uint16_t has;
  };
  // The level need of this one pendant is forced to 0, which makes the loop below leave its row
  // out.
  const Need rows[] = {
      {"所需等级", item.code() == LEVEL_FREE_PENDANT ? std::uint16_t{0} : needs.level, own.level},
      {"所需力量", needs.strength, own.strength},
      {"所需敏捷", needs.agility, own.agility},
      {"所需智力", needs.energy, own.energy},
      {"需要统率", needs.command, own.command},
  };
  Block block;
  for (const Need& need : rows) {
    if (need.needed == 0) continue;
    const bool met = need.has >= need.needed;
    const std::uint32_t colour = met ? TOOLTIP_WHITE : TOOLTIP_UNMET;
    block.push_back(line(std::string(need.name) + ": " + std::to_string(need.needed), colour));
    // Reached just when the character falls short, so the difference is above zero: a need of 120
    // against 95 shows 25. It takes the same colour as the line above it.
    if (!met) block.push_back(line("(还需 " + std::to_string(need.needed - need.has) + ")", colour));
  }
  return block;
}

// The classes are listed only if the own class doesn't fit. When all tiers are 1 the block stays
// empty without asking class_fits.
Block class_block(const items::ItemRequirements& needs, const ovrid_client::client::OwnCharacter& own) {
  if (std::ranges::all_of(needs.class_tiers, [](std::uint8_t tier) { return tier == 1; }) ||
      require::class_fits(needs.class_tiers, own.class_byte)) {
    return {};
  }
  return text::usable_by_lines(require::class_names(needs.class_tiers));
}

// An option whose level is not reached is still shown, in the inactive colour.
Block harmony_block(const ItemRecord& item) {
  const auto harmony = ovrid_client::data::harmony_option_text(mix::harmony_tables_init(), item);
  if (!harmony) return {};
  return {line(harmony->text, harmony->level_reached ? TOOLTIP_HARMONY_ACTIVE : TOOLTIP_HARMONY_INACTIVE)};
}

// The additional option's text, by the item; empty for none.
std::string_view additional_option(const ItemRecord& item) {
  const std::uint8_t g = item.group;
  const std::uint8_t i = item.index;
  // For several items of group 12 the excellent bits also pick the kind of additional option, so
  // they are read here as well as in excellent_block.
  const std::uint8_t bits = items::excellent_options(item);
  const bool b4 = (bits & 0x10) != 0;
  const bool b5 = (bits & 0x20) != 0;
  // Indexes 7 and 15 of group 4 match no test below either and end with no text. Group 6 has none
  // here because option_block handles it before calling.
  if (g <= 3 || (g == 4 && i != 7 && i != 15)) return ATTACK;
  if (g == 5) return MAGIC;
  if (g >= 7 && g <= 11) return DEFENSE;
  if (g == 13) {
    if (i == 30) return ATTACK;
    if (i == 8 || i == 9 || i == 12 || i == 13 || in(i, 20, 23) || in(i, 25, 27)) return REGENERATION;
    return {};
  }
  if (g != 12) return {};
  switch (i) {
    case 0: return REGENERATION;
    case 1: return MAGIC;
    case 2: return ATTACK;
    case 3: return b5 ? REGENERATION : ATTACK;
    case 4: return b5 ? MAGIC : REGENERATION;
    case 5: return b5 ? ATTACK : REGENERATION;
    case 6: return b5 ? ATTACK : MAGIC;
    case 36:
    case 38:
    // Bit 0x10 is tested first and wins when both are set: bits 0x30 on index 36 give ATTACK, 0x20
    // alone DEFENSE, neither REGENERATION.
    case 40: return b4 ? ATTACK : b5 ? DEFENSE : REGENERATION;
    case 37: return b4 ? MAGIC : b5 ? DEFENSE : REGENERATION;
    case 39: return b4 ? ATTACK : b5 ? MAGIC : REGENERATION;
    default: return {};
  }
}

// Lists skill, then luck, then the additional option. The points per option level depend on the
// kind: level 3 shows +15 for group 6, 3% for regeneration and +12 for the others.
Block option_block(const ItemRecord& item) {
  Block block;
  if (items::has_skill(item)) {
    const std::uint8_t skill = items::ItemTable::skill_of(item.code());
    const auto row = std::ranges::find(SKILL_LINES, skill, &SkillLine::skill);
    if (row != SKILL_LINES.end()) block.push_back(line(std::string(row->text), TOOLTIP_OPTION));
  }
  if (items::has_luck(item)) {
    block.push_back(line("幸运 (灵魂宝石之成功机率 +25%)", TOOLTIP_OPTION));
    block.push_back(line("幸运 (会心一击 +5%)", TOOLTIP_OPTION));
  }
  const unsigned option = items::option_level(item);
  if (option > 0) {
    if (item.group == 6) {
      block.push_back(line("追加防御率 +" + std::to_string(5 * option), TOOLTIP_OPTION));
    } else if (const std::string_view text = additional_option(item); text == REGENERATION) {
      block.push_back(line(std::string(text) + " " + std::to_string(option) + "%", TOOLTIP_OPTION));
    } else if (!text.empty()) {
      block.push_back(line(std::string(text) + " +" + std::to_string(4 * option), TOOLTIP_OPTION));
    }
  }
  return block;
}

Block bit_lines(std::uint8_t bits, const std::array<std::string_view, 6>& texts) {
  Block block;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // Position k stands for bit 5 - k, so bits 0x21 give the first and the last text. The shift
    // binds tighter than the &, and an empty text is skipped even if its bit is set.
    if ((bits >> (5 - k) & 1) != 0 && !texts[k].empty()) block.push_back(line(std::string(texts[k]), TOOLTIP_OPTION));
  }
  return block;
}

// Tests the bits in row order, so the table alone decides which line comes first.
Block bit_lines(std::uint8_t bits, const std::array<BitLine, 4>& texts) {
  Block block;
  for (const BitLine& row : texts) {
    if ((bits & row.bit) != 0) block.push_back(line(std::string(row.text), TOOLTIP_OPTION));
  }
  return block;
}

// Picks the table by group and index; an excellent item that matches none gets no block. The
// ranges for groups 12 and 13 don't overlap between the tests, and an index moved into one must be
// kept out of the others.
Block excellent_block(const ItemRecord& item) {
  if (!items::is_excellent(item)) return {};
  const std::uint8_t bits = items::excellent_options(item);
  const std::uint8_t g = item.group;
  const std::uint8_t i = item.index;
  if (g <= 5 || (g == 13 && (i == 12 || i == 13 || in(i, 25, 28)))) return bit_lines(bits, WEAPON_EXCELLENT);
  if ((g >= 6 && g <= 11) || (g == 13 && (i == 8 || i == 9 || in(i, 20, 24)))) return bit_lines(bits, ARMOUR_EXCELLENT);
  if ((g == 12 && in(i, 3, 6)) || (g == 13 && i == 30)) return bit_lines(bits, WING_EXCELLENT);
  if (g == 12 && in(i, 36, 39)) return bit_lines(bits, GREAT_WING_EXCELLENT);
  return {};
}

}  // namespace

std::vector<TooltipLine> item_tooltip(const ItemRecord& item, const ovrid_client::data::ItemAttrs& attrs,
                                      const items::ItemRequirements& needs,
                                      const ovrid_client::client::OwnCharacter& own) {
  // The order in this array is the order on screen.
  const Block blocks[] = {name_block(item, attrs), requirement_block(item, needs, own), class_block(needs, own),
                          harmony_block(item),     option_block(item),                   excellent_block(item)};
  std::vector<TooltipLine> lines;
  for (const Block& block : blocks) {
    if (block.empty()) continue;
    // The separator goes in front of a block and only after earlier lines, so none stands at
    // either end and two never meet, however many blocks are empty.
    if (!lines.empty()) lines.emplace_back(TooltipSeparator{});
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

std::vector<TooltipLine> placed_item_tooltip(const ovrid_client::client::ClientState& snapshot,
                                             const PlacedItem& placed, const ovrid_client::data::ItemAttrs& attrs) {
  // Must come before the last line, which dereferences the character.
  if (!snapshot.own_character) return {};
  const items::ItemRequirements needs =
      items::ItemTable::get_for(snapshot, placed.item, placed.container, placed.slot);
  return item_tooltip(placed.item, attrs, needs, *snapshot.own_character);
}

}  // namespace ovrid_gui::panels
