// The tables every login hands the client library.

#include <gtest/gtest.h>

#include "items/built_in_data.hpp"
#include "items/item_table.hpp"
#include "tables/castle_objects.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::tables {
namespace {

TEST(ClientTables, ParsedFromTheEmbeddedTexts) {
  const ClientTables& tables = built_in_client_tables();
  // Stops the test here if a table is absent, since everything below dereferences all three.
  ASSERT_TRUE(tables.item_attrs && tables.monster_table && tables.weapon_speeds);
  // Equal counts show that no item of the built-in table was lost on the way to the client's
  // attributes.
  EXPECT_EQ(tables.item_attrs->by_code.size(), items::ItemTable::built_in().entries().size());
  EXPECT_EQ(tables.item_attrs->name({14, 13}), "祝福宝石");
  EXPECT_EQ(tables.item_attrs->size({0, 9}), (ovrid_client::data::ItemSize{2, 3}));
  EXPECT_EQ(tables.item_attrs->size({14, 13}), (ovrid_client::data::ItemSize{1, 1}));
  // Compares the contents, so the client and the item table cannot drift apart on weapon speeds.
  EXPECT_EQ(*tables.weapon_speeds, items::ItemTable::weapon_speeds());

  // The summons and the harmony NPCs keep the names and classes the rest of the game knows.
  for (const auto& [monster_class, name] : {std::pair<std::uint16_t, const char*>{26, "小哥布林"}, {32, "石巨人"},
                                            {21, "暗杀者"}, {20, "雪人王"}, {10, "暗黑骑士"}, {150, "守护兽图卡"},
                                            {151, "黄金斗士"}}) {
    const auto* info = tables.monster_table->find(monster_class);
    // The lookup gives a null pointer for an unknown class, so the test must stop before reading
    // the name.
    ASSERT_NE(info, nullptr) << monster_class;
    EXPECT_EQ(info->name, name);
  }
  for (const std::uint16_t npc : {226, 230, 232, 233, 237, 238, 240, 241, 242, 243, 244, 245, 246, 248, 250, 251, 253,
                                  254, 255, 256, 368, 369, 370}) {
    const auto* info = tables.monster_table->find(npc);
    ASSERT_NE(info, nullptr) << npc;
    // Each of these NPCs carries the level 999 in the monster table, and the client library must
    // also count its class as an NPC.
    EXPECT_EQ(info->level, 999);
    EXPECT_TRUE(ovrid_client::data::is_npc_class(npc)) << npc;
  }
}

TEST(ClientTables, NpcsCarryTheNamesTheirWindowsAndTheWorldShow) {
  const ClientTables& tables = built_in_client_tables();
  // The classes 230 and 250 share one name, so a name cannot serve to tell NPCs apart; the class
  // number has to.
  const std::pair<std::uint16_t, const char*> names[] = {
      {226, "驯兽师"},     {230, "流浪商人1"},   {232, "苍城天使长"}, {233, "苍城天使NPC"}, {237, "试炼广场NPC"},
      {238, "赛伦哥布林"}, {240, "仓库使者"},    {241, "战盟使者"},   {242, "精灵米瑞尔"},  {243, "工匠博恩"},
      {244, "老板娘梅拉"}, {245, "魔导士黛菲"},  {246, "武器商人琪拉"}, {250, "流浪商人1"}, {251, "戈姆"},
      {253, "少女罗莎"},   {254, "魔导师特维"},  {255, "老板娘伊莎"}, {368, "格温朵琳"},    {369, "贝尔顿"},
      {370, "科尔文"},
  };
  for (const auto& [npc, name] : names) {
    const auto* info = tables.monster_table->find(npc);
    ASSERT_NE(info, nullptr) << npc;
    EXPECT_EQ(info->name, name) << npc;
    // The name comes from two places, the monster table and npc_name, and both must give the same
    // text.
    EXPECT_EQ(npc_name(npc), name) << npc;
  }
  // Class 3 is a monster and 999 lies outside the list above; both give an empty name, so a caller
  // can test for that without a separate check.
  EXPECT_EQ(npc_name(3), "") << "a monster is no NPC";
  EXPECT_EQ(npc_name(999), "");
}

// The castle's figures are named as the event's goal lines call them, never by their class number.
TEST(ClientTables, EveryCastleFigureHasAName) {
  const auto& table = *built_in_client_tables().monster_table;
  // Asks object_kind about every class below 1000 instead of keeping a list, so a class added to
  // the castle is checked for a name without a change here.
  for (std::uint16_t monster_class = 0; monster_class < 1000; ++monster_class) {
    if (castle::object_kind(monster_class) == castle::NOT_IN_CASTLE) continue;
    const auto* info = table.find(monster_class);
    ASSERT_NE(info, nullptr) << monster_class;
    EXPECT_FALSE(info->name.empty()) << monster_class;
  }
  // The lookups of 131 and 143 are read without a null check because both have a castle kind, so
  // the loop has already required their entries.
  EXPECT_EQ(table.find(131)->name, "苍岩城门");
  for (const std::uint16_t statue : {132, 133, 134}) EXPECT_EQ(table.find(statue)->name, "水晶灵柩");
  EXPECT_EQ(table.find(143)->name, "骷灵巫师");
}

TEST(ClientTables, HandedOverInTheConfiguration) {
  ovrid_client::client::ClientConfig config;
  hand_over(config);
  EXPECT_EQ(config.item_attrs, built_in_client_tables().item_attrs);
  EXPECT_EQ(config.monster_table, built_in_client_tables().monster_table);
  // The pointer must hold before the next line looks inside it.
  ASSERT_TRUE(config.weapon_speeds);
  EXPECT_FALSE(config.weapon_speeds->empty());
}

TEST(ItemDataCheck, StartUpNamesWhyTheDataIsRefused) {
  // Works on a copy, which can be cut short while the embedded data stays whole for the checks at
  // the end.
  std::vector<std::uint8_t> truncated(embedded::item_data().begin(), embedded::item_data().end());
  truncated.resize(1000);
  EXPECT_EQ(item_data_problem(truncated), "the built-in item data is refused: the item data has the wrong size");
  std::vector<std::uint8_t> flipped(embedded::item_data().begin(), embedded::item_data().end());
  // Flipping one bit of the last byte keeps the size right, so the data passes the size check and
  // must be caught by its contents. It also shows that the check reaches the very end of the data.
  flipped.back() ^= 0x80;
  EXPECT_EQ(item_data_problem(flipped),
            "the built-in item data is refused: the item data is damaged or stored with another key");
  EXPECT_EQ(item_data_problem(embedded::item_data()), std::nullopt);
  // The check made at start-up must agree with the one made directly on the embedded bytes: no
  // problem in either.
  EXPECT_EQ(built_in_data_problem(), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::tables
