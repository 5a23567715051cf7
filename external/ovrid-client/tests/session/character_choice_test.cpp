// The automatic character choice at the character list.

#include <gtest/gtest.h>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {
namespace {

// Builds character lists that differ only in names, feeds them to the choice and compares its
// result as text. A wanted name on the list is entered; otherwise the choice creates it or fails
// with a reason. Without a wanted name the first character is entered, or a bot name is made up
// for an empty account.
CharacterEntries entries(std::initializer_list<const char*> names) {
  CharacterEntries list;
  for (const char* name : names) list.push_back({.slot = 0, .name = name, .level = 1, .class_byte = 0, .look = {}});
  return list;
}

std::string describe(const CharacterChoice& choice) {
  if (const auto* enter = std::get_if<CharacterChoice::Enter>(&choice.value)) return "enter " + enter->name;
  if (const auto* create = std::get_if<CharacterChoice::Create>(&choice.value)) return "create " + create->name;
  return "fail " + std::get<CharacterChoice::Fail>(choice.value).text;
}

TEST(CharacterChoice, FollowsTheWantedNameTheListAndTheCreateSetting) {
  struct Case {
    CharacterEntries list;
    std::optional<std::string> wanted;
    bool may_create;
    std::optional<std::string> just_created;
    std::string expected;
  };
  // A name just created but not listed fails instead of being created again. A full list of five
  // fails even with creating allowed, and a listed name is entered even with creating off.
  const Case cases[] = {
      {entries({"A", "B"}), "B", false, {}, "enter B"},
      {entries({"A"}), "b", true, {}, "create b"},  // names compare byte for byte
      {entries({"A"}), "Z", true, "Z", "fail created Z but the server does not list it"},
      {entries({"A", "B", "C", "D", "E"}), "Z", true, {}, "fail character Z not on the account and all 5 slots are taken"},
      {entries({"A"}), "Z", false, {}, "fail character Z not on the account and creating is off"},
      {entries({"A", "B"}), {}, false, {}, "enter A"},
      {entries({}), {}, false, {}, "fail account has no characters and creating is off"},
      {entries({}), {}, true, "bot0042", "fail created bot0042 but the server does not list it"},
  };
  for (const Case& c : cases) {
    // Seeded anew for each case, so no result depends on the cases before it.
    std::mt19937_64 random{3};
    EXPECT_EQ(describe(choose_character(c.list, c.wanted, c.may_create, c.just_created, random)), c.expected);
  }
}

TEST(CharacterChoice, AnEmptyAccountGetsABotNameOfFourDigits) {
  std::mt19937_64 random{3};
  // No name is wanted and none was just created, so the name comes from the generator.
  const std::string choice = describe(choose_character({}, {}, true, {}, random));
  ASSERT_EQ(choice.size(), std::string{"create bot0000"}.size());
  EXPECT_TRUE(choice.starts_with("create bot"));
  // Position 10 is the first after "create bot"; with the size checked above, exactly four
  // characters remain and all must be digits.
  EXPECT_EQ(choice.find_first_not_of("0123456789", 10), std::string::npos);
}

}  // namespace
}  // namespace ovrid_client::client
