/*
 * Drives a World through player lists and through guild, state, position and look updates, and
 * checks what each call returns: true when something kept for a player in view changed, false
 * otherwise. Two sources meet in a player: put_players brings the records, and set_player_guild
 * fills guild_of, which may hold an entry before its player arrives. A put is compared with the
 * guild already joined in, so a repeated list is no change. Each test gets its own fixture and so
 * starts from an empty world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {
namespace {

using proto::msg::EquipmentPiece;
using proto::msg::ItemCode;
using proto::msg::PlayerEntry;

constexpr ObjectId OWN_ID = 7;
constexpr std::uint8_t MAP = 3;

// Later expectations count on these defaults: with position 10, 20 and state 1, setting the same
// values again must report no change.
PlayerEntry entry(ObjectId id, std::string name = "Rowan", std::uint8_t x = 10, std::uint8_t y = 20) {
  PlayerEntry record;
  record.name = std::move(name);
  record.id = id;
  record.x = x;
  record.y = y;
  record.state = 1;
  record.class_byte = 0x20;
  record.appearance.right_hand = EquipmentPiece{0, 5, 7, false, true};
  record.appearance.helm = EquipmentPiece{7, 2, 3, true, true};
  record.appearance.wings = ItemCode{12, 1};
  return record;
}

class PlayersInView : public ::testing::Test {
 protected:
  bool put(std::vector<PlayerEntry> records) { return world.put_players(OWN_ID, MAP, records); }

  World world{"Self", std::chrono::steady_clock::time_point{}};
};

TEST_F(PlayersInView, RepeatedIdenticalRecordIsNoChange) {
  // Id 30 is listed first, yet player_list starts with 20, so the order comes from the world and
  // not from the message.
  EXPECT_TRUE(put({entry(30), entry(20, "Ada")}));
  EXPECT_FALSE(put({entry(30), entry(20, "Ada")}));
  ASSERT_EQ(world.player_list().size(), 2U);
  EXPECT_EQ(world.player_list()[0].id, 20);  // ascending ids
  const Player* rowan = world.player(30);
  ASSERT_NE(rowan, nullptr);
  EXPECT_EQ(rowan->map, MAP);
  EXPECT_EQ(rowan->weapons.right_hand, (ItemCode{0, 5}));
  EXPECT_EQ(rowan->guild_status, NO_GUILD);

  EXPECT_TRUE(put({entry(30, "Rowan", 11)}));  // one field is enough
  EXPECT_EQ(world.player(30)->x, 11);
}

TEST_F(PlayersInView, OwnRecordIsNeverStored) {
  EXPECT_FALSE(put({entry(OWN_ID)}));
  EXPECT_EQ(world.player(OWN_ID), nullptr);
}

TEST_F(PlayersInView, GuildKnownBeforeThePlayerIsKept) {
  // Nobody with id 30 is in view, so nothing visible changes, but the membership stays in guild_of
  // until the put joins it.
  EXPECT_FALSE(world.set_player_guild(30, 900, 0));
  EXPECT_TRUE(put({entry(30)}));
  EXPECT_EQ(world.player(30)->guild_number, 900U);
  EXPECT_EQ(world.player(30)->guild_status, 0);
}

TEST_F(PlayersInView, GuildStatusAloneIsAChange) {
  ASSERT_TRUE(put({entry(30)}));
  EXPECT_TRUE(world.set_player_guild(30, 900, 0));
  EXPECT_FALSE(world.set_player_guild(30, 900, 0));
  EXPECT_TRUE(world.set_player_guild(30, 900, 1));
  EXPECT_FALSE(put({entry(30)}));  // the repeated list keeps the guild with the player

  // Writing to guild_of directly leaves the stored player at status 1, so the same record now
  // counts as a change, from 1 to 0.
  world.guild_of.at(30).status = 0;
  EXPECT_TRUE(put({entry(30)}));
  EXPECT_EQ(world.player(30)->guild_status, 0);

  EXPECT_TRUE(world.set_player_guild(30, 901, 0));
  // NO_GUILD erases the membership instead of storing it, so a second NO_GUILD finds nothing to
  // change, whatever number comes with it.
  EXPECT_TRUE(world.set_player_guild(30, 901, NO_GUILD));
  EXPECT_EQ(world.guild_of.count(30), 0U);
  EXPECT_FALSE(world.set_player_guild(30, 555, NO_GUILD));
  world.guild_of[30] = GuildMembership{123, NO_GUILD};
  EXPECT_FALSE(put({entry(30)}));  // without a guild the number is not compared
}

TEST_F(PlayersInView, LeavingTheViewForgetsTheGuild) {
  ASSERT_TRUE(put({entry(30)}));
  ASSERT_TRUE(world.set_player_guild(30, 900, 0));
  // Were the entry in guild_of left behind, the player coming back under id 30 would show status 0
  // again.
  EXPECT_TRUE(world.remove_objects(std::vector<ObjectId>{30}));
  EXPECT_TRUE(put({entry(30)}));
  EXPECT_EQ(world.player(30)->guild_status, NO_GUILD);
}

TEST_F(PlayersInView, StateAndPosition) {
  ASSERT_TRUE(put({entry(30)}));
  EXPECT_FALSE(world.set_player_state(30, 1));
  EXPECT_TRUE(world.set_player_state(30, 4));
  EXPECT_FALSE(world.set_player_state(31, 4));
  EXPECT_FALSE(world.set_position(30, 10, 20));
  EXPECT_TRUE(world.set_position(30, 10, 21));
  EXPECT_EQ(world.player(30)->map, MAP);
  EXPECT_FALSE(world.set_position(31, 1, 1));
}

TEST_F(PlayersInView, EquipmentChangesTheLookedAtPart) {
  ASSERT_TRUE(put({entry(30)}));
  const PartLook sword{ItemCode{0, 9}, 11, true};

  EXPECT_TRUE(world.set_player_look(30, 0, sword));
  // This pointer is read after each look change below, so those updates must edit the stored
  // player in place.
  const Player* rowan = world.player(30);
  EXPECT_EQ(rowan->appearance.right_hand, (EquipmentPiece{0, 9, 11, true, true}));  // the set flag stays
  EXPECT_EQ(rowan->weapons.right_hand, (ItemCode{0, 9}));
  EXPECT_FALSE(world.set_player_look(30, 0, sword));

  EXPECT_TRUE(world.set_player_look(30, 1, sword));
  EXPECT_EQ(rowan->appearance.left_hand, (EquipmentPiece{0, 9, 11, true, false}));  // was absent
  EXPECT_EQ(rowan->weapons.left_hand, (ItemCode{0, 9}));

  EXPECT_TRUE(world.set_player_look(30, 2, PartLook{}));
  EXPECT_EQ(rowan->appearance.helm, std::nullopt);

  EXPECT_TRUE(world.set_player_look(30, 6, PartLook{ItemCode{11, 4}, 0, false}));
  EXPECT_EQ(rowan->appearance.boots, (EquipmentPiece{11, 4, 0, false, false}));

  EXPECT_TRUE(world.set_player_look(30, LOOK_PART_WINGS, PartLook{}));
  EXPECT_EQ(rowan->appearance.wings, std::nullopt);
  // Of a pet only the item code is kept, so the same code with another level and flag is no
  // change.
  EXPECT_TRUE(world.set_player_look(30, LOOK_PART_PET, PartLook{ItemCode{13, 0}, 9, true}));
  EXPECT_EQ(rowan->appearance.pet, (ItemCode{13, 0}));
  EXPECT_FALSE(world.set_player_look(30, LOOK_PART_PET, PartLook{ItemCode{13, 0}, 3, false}));

  EXPECT_FALSE(world.set_player_look(30, 9, sword));
  EXPECT_FALSE(world.set_player_look(31, 0, PartLook{}));
}

}  // namespace
}  // namespace ovrid_client::world
