// The built-in looks: the class table, the attack of every look that fights, and the queries on
// them with and without a registry of user looks.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "arts/builtin_looks.hpp"
#include "arts/look_queries.hpp"

namespace ovrid_gui::arts {
namespace {

// Splits at spaces and drops empty pieces, so a doubled or trailing space adds no word. The words
// are views into the text, which must outlive them.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    // The last word has no space after it, so find gives npos and min turns that into the text's
    // end; the next start is then past the end and the loop stops.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// An unknown name fails the test through EXPECT, because ASSERT can't be used in a function that
// returns a value. The caller then goes on with an empty look.
Look look_named(std::string_view name) {
  const std::optional<Look> look = builtin_look(name);
  EXPECT_TRUE(look.has_value()) << name;
  return look.value_or(Look{});
}

TEST(BuiltinLooks, EveryLookFightsAsItsKindSaysAndNoNpcFights) {
  struct Kind {
    AttackKind kind;
    std::size_t count;
    std::string_view names;
  };
  // The counts stand beside the lists so that a name dropped from a list by mistake shows up. They
  // add up to 48 + 21 + 6 + 29 = 104.
  const Kind kinds[] = {
      {AttackKind::Over, 48,
       "bull_fighter elite_bull_fighter lich giant skeleton poison_bull thunder_lich dark_knight skeleton_captain "
       "cyclops goblin elite_goblin assassin gallund ice_queen cursed_wizard death_gorgon devil balrog death_cow selko "
       "lizard_king iron_wheel moraketh dervak beam_knight death_beam_knight ossivane phantom_knight masked_warrior "
       "death_king death_bone hero_poison_troll jungle_assassin jungle_summoner spiked_hammer_scout spear_scout "
       "hero_scout dark_defender dark_sweeper orc blade_hunter berserk_giant slaughterer masked_witch skull_soldier "
       "skull_knight skull_sorcerer"},
      {AttackKind::Up, 21,
       "gorgon forest_monster orox stone_golem yeti elite_yeti poison_shadow death_knight bloody_wolf mega_crust brulok "
       "alpha_crust great_brulok cursed_king metal_balrog golden_titan jungle_brute dark_blood_werewolf "
       "hero_blood_werewolf mad_demon ice_assassin"},
      {AttackKind::Shoot, 6, "skeleton_archer hunter silver_valkyrie masked_archer golden_soldier magic_bow_scout"},
      {AttackKind::Lunge, 29,
       "hound torva_dragon spider hell_hound ghost larva hell_spider chain_scorpion beetle ice_monster ice_worm shadow "
       "ulvaran valkyrie hydra great_ulvaran mutant queen_vellora dark_phoenix golden_torva_dragon red_dragon tuka "
       "jungle_lifeform jungle_dryad split_horn_wolf gold_armor_beast poison_walker angel_of_fear skull_beast"},
  };
  std::size_t fighters = 0;
  for (const Kind& k : kinds) {
    const auto names = words(k.names);
    EXPECT_EQ(names.size(), k.count);
    fighters += names.size();
    for (std::string_view name : names) {
      const std::optional<LookAttack> attack = look_attack(look_named(name).rows, nullptr);
      ASSERT_TRUE(attack.has_value()) << name;
      EXPECT_EQ(attack->kind, k.kind) << name;
      // The part is empty for a lunge and for no other kind: the others all name the cells that
      // take part in the attack.
      EXPECT_EQ(attack->part.empty(), k.kind == AttackKind::Lunge) << name;
    }
  }
  // Ties the lists to the table: an attack entry added to LOOK_ATTACKS without its name in a list
  // above makes the totals differ.
  EXPECT_EQ(fighters, LOOK_ATTACKS.size());
  // Relies on the order of MOB_LOOKS: its last 21 rows must be the looks that don't fight. A
  // fighting look appended at the end would fail here, so it belongs before them.
  for (std::size_t i = MOB_LOOKS.size() - 21; i < MOB_LOOKS.size(); ++i) {
    EXPECT_FALSE(has_look_attack(MOB_LOOKS[i].look, nullptr)) << MOB_LOOKS[i].name;
  }
}

TEST(BuiltinLooks, OneHundredAndTwentyFiveNamesAndPicturesOfTheStatedSizes) {
  // A set, so the total below counts distinct names; a name that stands in two rows counts once.
  std::set<std::string_view> names;
  std::vector<BuiltinLook> all;
  // The attack is left empty because only the name and the rows are read from this list.
  for (const MobLookRow& row : MOB_LOOKS) all.push_back({row.name, row.look, std::nullopt});
  for (const BuiltinLook& look : SKULL_LOOKS) all.push_back(look);
  for (const BuiltinLook& look : all) {
    names.insert(look.name);
    const PictureRows rows = look.look.rows;
    // Must stop the test here, since the checks below call front(), which is undefined on an empty
    // picture.
    ASSERT_FALSE(rows.empty()) << look.name;
    EXPECT_GE(rows.front().size(), 10u) << look.name;
    EXPECT_LE(rows.front().size(), 20u) << look.name;
    EXPECT_GE(rows.size(), 7u) << look.name;
    EXPECT_LE(rows.size(), 19u) << look.name;
    for (std::string_view row : rows) EXPECT_EQ(row.size(), rows.front().size()) << look.name;
  }
  EXPECT_EQ(names.size(), 125u);
  for (std::string_view name : CASTLE_LOOK_NAMES) EXPECT_TRUE(names.contains(name)) << name;
}

TEST(BuiltinLooks, TheGivenAttackRows) {
  struct Given {
    std::string_view look;
    AttackKind kind;
    std::vector<CellRect> part;
    Grip grip;
    std::optional<char> under;
  };
  // Rectangles are left, top, right, bottom, with both ends included: the bull fighter is 14
  // columns wide and its part ends at column 13, the last one. The grip is measured from the
  // picture's corner, so {10.5, 6.5} is the middle of the cell in column 10, row 6, right under
  // the part's lowest row.
  const Given given[] = {
      {"bull_fighter", AttackKind::Over, {{10, 1, 13, 5}}, {10.5f, 6.5f}, std::nullopt},
      {"giant", AttackKind::Over, {{11, 0, 15, 4}, {12, 5, 15, 6}, {14, 7, 15, 8}, {13, 9, 15, 11}}, {14.0f, 8.0f},
       std::nullopt},
      {"gorgon", AttackKind::Up, {{12, 10, 14, 12}}, {13.5f, 10.0f}, std::nullopt},
      {"death_knight", AttackKind::Up, {{5, 7, 5, 12}}, {5.5f, 7.0f}, 'b'},
      {"skeleton_archer", AttackKind::Shoot, {{10, 0, 12, 5}, {12, 6, 12, 6}, {10, 7, 12, 9}}, {0, 0}, std::nullopt},
      {"hound", AttackKind::Lunge, {}, {0, 0}, std::nullopt},
  };
  for (const Given& g : given) {
    const std::optional<LookAttack> attack = look_attack(look_named(g.look).rows, nullptr);
    ASSERT_TRUE(attack.has_value()) << g.look;
    EXPECT_EQ(attack->kind, g.kind) << g.look;
    EXPECT_EQ(std::vector<CellRect>(attack->part.begin(), attack->part.end()), g.part) << g.look;
    EXPECT_EQ(attack->grip, g.grip) << g.look;
    EXPECT_EQ(attack->under, g.under) << g.look;
  }
  // Of the looks above only death_knight has an under letter. Counting over the whole table makes
  // sure no second entry gains one unnoticed.
  std::size_t unders = 0;
  for (const LookAttackEntry& entry : LOOK_ATTACKS) unders += entry.attack.under.has_value() ? 1 : 0;
  EXPECT_EQ(unders, 1u);
}

TEST(BuiltinLooks, TheBullFighterAsGiven) {
  const Look bull = look_named("bull_fighter");
  const std::vector<std::string_view> rows{
      ".c......c.....", ".cc....cc.ooo.", "..cooooc..osso", "..oaaaao..osso", "..oeaaeo..oooo",
      "..oabbao..o...", ".oaoobooaoo...", "oaaabbbaaao...", "oaoabbbaoo....", "oaoabbbao.....",
      "..ooooooo.....", "..oao.oao.....", "..oo...oo....."};
  EXPECT_EQ(std::vector<std::string_view>(bull.rows.begin(), bull.rows.end()), rows);
  // The colours stand in the order of the letters o, a, b, c, s, e, so the first is the outline
  // and the last the eyes' red.
  EXPECT_EQ(bull.palette, palette_of(0xFF1C1410, 0xFF8A5530, 0xFFC8A070, 0xFFEEE0C0, 0xFFB8C0CC, 0xFFE03020));
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, and it
// ignores the locale. So 10.5 is always "10.5" and the digest doesn't vary with the machine's
// settings.
std::string number_text(float value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Every stored value of every built-in look, one line per look and one per attack.
std::string builtin_look_dump() {
  // Order, spaces and line ends all count towards the digest, so a change to the layout of this
  // text calls for new numbers in the test below, even when no picture has changed.
  std::string dump;
  const auto add_look = [&dump](std::string_view name, const Look& look) {
    dump += name;
    for (std::string_view row : look.rows) (dump += ' ') += row;
    for (const Colour& c : look.palette.colours) {
      char word[16];
      // A space and eight hex digits with the closing zero take 10 of the 16 characters:
      // 0xFF1C1410 becomes " FF1C1410".
      std::snprintf(word, sizeof word, " %08X", static_cast<unsigned>(paint::argb_word(c)));
      dump += word;
    }
    dump += '\n';
  };
  const auto add_attack = [&dump](const LookAttack& attack) {
    // The kind is written as its enum number, so reordering AttackKind changes the digest too.
    // After it, a grip of {10.5, 6.5} with the part {10, 1, 13, 5} reads "10.5 6.5 10,1,13,5".
    dump += std::to_string(static_cast<int>(attack.kind)) + ' ' + number_text(attack.grip.x) + ' ' +
            number_text(attack.grip.y);
    for (const CellRect& r : attack.part) {
      dump += ' ' + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.right) + ',' +
              std::to_string(r.bottom);
    }
    if (attack.under) (dump += " under ") += *attack.under;
    dump += '\n';
  };
  for (const MobLookRow& row : MOB_LOOKS) {
    // The class ids come before the name, so moving an id to another look changes the dump as
    // well.
    for (std::uint16_t id : row.ids()) dump += std::to_string(id) + ' ';
    add_look(row.name, row.look);
  }
  for (const BuiltinLook& skull : SKULL_LOOKS) {
    add_look(skull.name, skull.look);
    if (skull.attack) add_attack(*skull.attack);
  }
  for (const LookAttackEntry& entry : LOOK_ATTACKS) {
    // The entry's look is written again, without a name, to pin which rows and palette the attack
    // belongs to.
    add_look("", entry.look);
    add_attack(entry.attack);
  }
  return dump;
}

// FNV-1a, 64 bits.
std::uint64_t digest(std::string_view bytes) {
  std::uint64_t h = 0xCBF29CE484222325u;
  // The cast keeps a byte above 0x7F from being sign-extended where char is signed, which would
  // disturb the upper bits. The product wraps at 64 bits, as it is meant to for this hash.
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return h;
}

// The drawings as they were first made, byte for byte: a change to a picture shows here.
TEST(BuiltinLooks, ThePicturesAreTheDrawnOnes) {
  const std::string dump = builtin_look_dump();
  // The length is checked apart from the digest as a hint: if only the digest differs, something
  // was changed in place, such as one letter or one colour digit. After an intended change both
  // numbers must be taken from the new dump.
  EXPECT_EQ(dump.size(), 65350u);
  EXPECT_EQ(digest(dump), 11485300819760401142u);
}

TEST(BuiltinLooks, SixLooksAreSeeThroughInAllSixColours) {
  const std::pair<std::string_view, std::uint8_t> translucent[] = {
      {"ghost", 0xB8},         {"ice_monster", 0xD8},    {"shadow", 0xC8},
      {"poison_shadow", 0xC8}, {"phantom_knight", 0xC0}, {"jungle_dryad", 0xE0},
  };
  for (const MobLookRow& row : MOB_LOOKS) {
    // A look that isn't listed above must be fully opaque, so a new translucent look has to be
    // added to the list.
    std::uint8_t alpha = 0xFF;
    for (const auto& [name, a] : translucent) {
      if (name == row.name) alpha = a;
    }
    for (const Colour& c : row.look.palette.colours) {
      EXPECT_EQ(c.a, alpha) << row.name;
      // In premultiplied form no channel can exceed the alpha: the ghost's channels stop at 0xB8.
      EXPECT_LE(std::max({c.r, c.g, c.b}), c.a) << row.name << ": channels are premultiplied";
    }
  }
}

TEST(ClassLook, ByTheClassTableAndByCastleKind) {
  struct Case {
    std::uint16_t monster_class;
    std::optional<std::string_view> look;
  };
  const Case cases[] = {
      {0, "bull_fighter"},    {76, "dark_phoenix"},  {77, "dark_phoenix"},   {151, "golden_soldier"},
      {54, "golden_soldier"}, {226, "pet_trainer"},  {370, "colvern"},        {42, std::nullopt},
      {50, std::nullopt},     {68, std::nullopt},    {78, std::nullopt},      {79, std::nullopt},
      {84, "masked_warrior"}, {139, "masked_archer"}, {86, "skull_soldier"}, {87, "skull_beast"},
      {111, "skull_knight"},  {143, "skull_sorcerer"}, {131, std::nullopt},   {132, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Look> look = class_look(c.monster_class, nullptr);
    // Stops on a mismatch, so that c.look is only dereferenced below when it is set.
    ASSERT_EQ(look.has_value(), c.look.has_value()) << c.monster_class;
    if (look) {
      EXPECT_TRUE(same_rows(look->rows, look_named(*c.look).rows)) << c.monster_class;
    }
  }
}

// A user look drawn exactly like a built-in one, but from its own storage.
class UserLooks : public ::testing::Test {
 protected:
  // Only the arrays of rows are new here; the views in them still refer to the built-in letters.
  // Any difference the tests find between a copy and its original therefore comes from where the
  // array lies, not from what it draws.
  void SetUp() override {
    const Look archer = look_named("skeleton_archer");
    copy_.assign(archer.rows.begin(), archer.rows.end());
    const Look ysa = look_named("ysa");
    npc_copy_.assign(ysa.rows.begin(), ysa.rows.end());
    // An entry holds the user's look, its attack and the built-in look it replaces. A default
    // LookAttack is a lunge, as the first test below shows; ysa, an NPC, gets no attack at all.
    registry_.mobs["skeleton_archer"] = {{copy_, archer.palette}, LookAttack{}, archer};
    registry_.mobs["ysa"] = {{npc_copy_, ysa.palette}, std::nullopt, ysa};
  }

  // The registered looks refer to the first two vectors, so these are declared before the
  // registry, outlive it and must not be resized after SetUp. The third is never registered.
  std::vector<std::string_view> copy_, npc_copy_, unregistered_copy_;
  Looks registry_;
};

TEST_F(UserLooks, AUserArcherLungesYetStillShoots) {
  const Look user = registry_.mobs.at("skeleton_archer").look;
  const std::optional<LookAttack> attack = look_attack(user.rows, &registry_);
  ASSERT_TRUE(attack.has_value());
  EXPECT_EQ(attack->kind, AttackKind::Lunge);
  // Shooting goes by the built-in look being replaced, not by the user's attack: the lunge above
  // decides how the figure moves, while the original archer's Shoot still counts.
  EXPECT_TRUE(look_shoots(user, &registry_));
  // Before the registry is set the same rows are just another look.
  EXPECT_FALSE(look_attack(user.rows, nullptr).has_value());
  EXPECT_FALSE(look_shoots(user, nullptr));
  EXPECT_TRUE(look_shoots(look_named("skeleton_archer"), nullptr));
}

TEST_F(UserLooks, EqualRowsFromOtherStorageAreAnotherLook) {
  const Look archer = look_named("skeleton_archer");
  // The same views in a third array, unknown to the registry. It matches neither the user look nor
  // the built-in one, so nothing is found for it.
  unregistered_copy_.assign(archer.rows.begin(), archer.rows.end());
  EXPECT_FALSE(look_attack(unregistered_copy_, &registry_).has_value());
  EXPECT_FALSE(look_shoots({unregistered_copy_, archer.palette}, &registry_));
}

TEST_F(UserLooks, NpcLooksNeverFightAndUserLooksComeFirst) {
  const Look user_ysa = registry_.mobs.at("ysa").look;
  EXPECT_FALSE(look_attack(user_ysa.rows, &registry_).has_value());
  EXPECT_FALSE(look_shoots(user_ysa, &registry_));
  EXPECT_FALSE(look_shoots(look_named("ysa"), &registry_));
  // Class 15 is the skeleton archer. With the registry given, the user's rows are drawn in place
  // of the built-in ones, and builtin_of leads back from them to the original.
  const std::optional<Look> drawn = class_look(15, &registry_);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_TRUE(same_rows(drawn->rows, copy_));
  EXPECT_TRUE(same_rows(builtin_of(*drawn, &registry_).rows, look_named("skeleton_archer").rows));
}

}  // namespace
}  // namespace ovrid_gui::arts
