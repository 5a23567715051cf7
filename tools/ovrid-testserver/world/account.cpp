/*
 * Builds the state a new account starts with and looks up heroes and guilds in it. new_account
 * makes one hero for each spec through new_hero, then fills the shared warehouse and adds one
 * ready-made guild. Lookups hand out pointers into the account's own vectors, so changes made
 * through them last as long as the account does.
 */
#include "world/account.hpp"

#include <algorithm>
#include <array>

#include "world/guild_book.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;

constexpr std::uint32_t STARTING_ZEN = 3'000'000;
constexpr std::uint32_t STARTING_WAREHOUSE_ZEN = 200'000;
// The two low option bits: +4 of added damage.
constexpr std::uint8_t OPTION_4 = 0x01;

// Worn, then in the bag from its fifth row: two swords for the goblin's weapon mix, the Square's
// ticket and the Castle's cloak, jewels for the machines and the merle claw for the trainer.
const auto KIT = std::to_array<SlotItem>({
    {0, {.group = 0, .index = 1, .durability = 22}},
    {1, {.group = 13, .index = 5, .durability = 200}},
    {2, {.group = 7, .index = 2, .durability = 20}},
    {3, {.group = 8, .index = 2, .durability = 24}},
    {44, {.group = 0, .index = 5, .level = 4, .durability = 30, .options = OPTION_4}},
    {45, {.group = 14, .index = 19, .level = 1, .durability = 1}},
    {46, {.group = 13, .index = 18, .level = 1, .durability = 1}},
    {47, {.group = 0, .index = 5, .level = 4, .durability = 30, .options = OPTION_4}},
    {48, {.group = 12, .index = 15, .durability = 1}},
    {49, {.group = 12, .index = 15, .durability = 1}},
    {50, {.group = 14, .index = 13, .durability = 1}},
    {51, {.group = 14, .index = 13, .durability = 1}},
    {56, {.group = 14, .index = 14, .durability = 1}},
    {57, {.group = 14, .index = 14, .durability = 1}},
    {58, {.group = 14, .index = 16, .durability = 1}},
    {59, {.group = 14, .index = 22, .durability = 1}},
    {61, {.group = 14, .index = 10, .durability = 1}},
    {62, {.group = 14, .index = 41, .durability = 1}},
    {64, {.group = 13, .index = 31, .level = 1, .durability = 1}},
});

const std::array<SlotItem, 2> WAREHOUSE_KIT{{
    {0, {.group = 7, .index = 2, .level = 2, .durability = 20}},
    {2, {.group = 14, .index = 13, .durability = 1}},
}};

// The skills each class family starts with.
std::vector<std::uint8_t> skills_of(ovrid_client::ClassByte class_byte) {
  // Families without a case of their own share the default's skills, so no hero starts with an
  // empty list.
  switch (ovrid_client::class_family(class_byte)) {
    case 0: return {17, 4, 1, 3, 16};
    case 1: return {19, 20, 21, 22, 23, 41, 48};
    case 2: return {24, 26, 27, 28, 30, 31};
    case 3: return {55, 56, 17};
    default: return {60, 61};
  }
}

}  // namespace

// The mark is drawn in rows of eight cells, i % 8 being the column and i / 8 the row. Cell 25 (row
// 3, column 1) lies on the cross and gets 4; cell 10 (row 1, column 2) lies outside it and gets 9.
Guild guild_of_boris() {
  ovrid_client::proto::msg::GuildMark mark{};
  // A blue cross on gold.
  for (std::size_t i = 0; i < mark.size(); ++i) mark[i] = (i % 8 == 3 || i % 8 == 4 || i / 8 == 3 || i / 8 == 4) ? 4 : 9;
  return {GUILD_OF_BORIS, std::string{GUILD_OF_BORIS_NAME}, ovrid_client::proto::msg::pack_guild_mark(mark),
          {std::string{BORIS_NAME}}};
}

// Null when no name matches exactly. The pointer goes into the vector, so adding or removing
// heroes can invalidate it.
Hero* Account::hero(std::string_view name) {
  const auto found = std::ranges::find(heroes, name, [](const Hero& h) -> std::string_view { return h.spec.name; });
  return found == heroes.end() ? nullptr : &*found;
}

// Null for an unknown number; founding another guild may move the entries and leave an earlier
// pointer dangling.
Guild* Account::guild(std::uint32_t number) {
  const auto found = std::ranges::find(guilds, number, &Guild::number);
  return found == guilds.end() ? nullptr : &*found;
}

Hero new_hero(script::CharacterSpec spec) {
  Hero hero;
  hero.spec = std::move(spec);
  hero.zen = STARTING_ZEN;
  // Takes number 1 and moves the counter on, so the next letter gets 2. It starts unread by the
  // field's default.
  hero.letters.push_back({hero.next_letter++, std::string{ARIA_NAME}, "欢迎", "欢迎来到这个世界！有事就写信给我。"});
  // The result of put is dropped, so a kit entry that does not go in would be missing without
  // notice; check slots when editing the kit.
  for (const SlotItem& entry : KIT) (void)hero.inventory.put(entry.slot, entry.item);
  // Reads the hero's copy because `spec` was moved from above.
  hero.skills = skills_of(hero.spec.class_byte);
  return hero;
}

Account new_account(const std::vector<script::CharacterSpec>& characters) {
  Account account;
  for (const script::CharacterSpec& spec : characters) account.heroes.push_back(new_hero(spec));
  for (const SlotItem& entry : WAREHOUSE_KIT) (void)account.warehouse.put(entry.slot, entry.item);
  account.warehouse_zen = STARTING_WAREHOUSE_ZEN;
  // No new hero is a member: their membership starts empty.
  account.guilds.push_back(guild_of_boris());
  return account;
}

}  // namespace ovrid_testserver
