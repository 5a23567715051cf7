#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "hex.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using enum FrameKind;
using M = ServerMessage;
using test::from_hex;
using test::to_hex;

struct Case {
  std::string name;
  FrameKind kind;
  std::string hex;
  ServerMessage expected;
};

UpdateOffer offer() {
  UpdateOffer o;
  o.version = {1, 2, 3};
  o.id = 1;
  o.size = 4096;
  o.sha256.fill(0x11);
  o.raw_size = 8192;
  o.raw_sha256.fill(0x22);
  o.chunk_size = 1024;
  o.sig.fill(0x33);
  return o;
}
const std::string OFFER = "fa 01 01 0001 0002 0003 01000000 00001000" + repeat("11", 32) + "00002000" +
                          repeat("22", 32) + "0400" + repeat("33", 64);

const std::string CHARACTER_RECORD = "01" + ABC + "00 9001 00 20 0102030405060708090a0b0c0d0e0f101112";
const std::string WORLD_FIGURES = "00f303 0a 14 02 05  00000100 00000000 0500 1000 1100 1200 1300 6400 c800 3200 6400" +
                                  zeros(10) + "40420f00" + zeros(6);
const std::string PLAYER_RECORD = "8005 0000 20" + zeros(17) + zeros(6) + ABC + "0a 14 f3 000000";
const std::string PARTY_MEMBER_HALF = ABC + "00 03 0a 14 0000 32000000 64000000";
const std::string PARTY_MEMBER_HUGE = BOB + "00 01 02 03 0000 ffffffff ffffffff";
const std::string RANKING_ROW = ABC + "0000 0a000000 14000000 1e000000";
const std::string TITLE_HI = "6869" + zeros(30);

// The name field "abc" as it travels.
constexpr NameField ABC_FIELD{0x61, 0x62, 0x63};

CharacterEntry listed_character() {
  CharacterEntry entry{1, "abc", 400, 0x20, {}, ABC_FIELD};
  for (std::uint8_t i = 0; i < entry.look.size(); ++i) entry.look[i] = static_cast<std::uint8_t>(i + 1);
  return entry;
}

CharacterFigures world_figures(std::uint16_t command) {
  return {0x10000, 5, 16, 17, 18, 19, 100, 200, 50, 100, 1000000, command};
}

RankingRow ranking_row() { return {"abc", 10, 20, 30}; }

std::vector<Case> cases() {
  using Kind = M::UpdateAnswer::Kind;
  return {
      // Update service.
      {"update answer without a build", C2, "fa 01 00 0000 0002 0003", M::UpdateAnswer{Kind::NoBuild, UpdateVersion{0, 2, 3}, {}}},
      {"update answer with nothing ignores the rest", C2, "fa 01 02 0001 0002 0003", M::UpdateAnswer{Kind::NothingNew, {}, {}}},
      {"update answer with a version only", C2, "fa 01 03 0001 0002 0003", M::UpdateAnswer{Kind::NotABuild, UpdateVersion{1, 2, 3}, {}}},
      {"update offer", C2, OFFER, M::UpdateAnswer{Kind::Offered, UpdateVersion{1, 2, 3}, offer()}},
      {"update offer ignores bytes beyond it", C2, OFFER + "ee", M::UpdateAnswer{Kind::Offered, UpdateVersion{1, 2, 3}, offer()}},
      {"update offer one byte short", C2, OFFER.substr(0, OFFER.size() - 2), M::Unknown{1, 0xFA}},
      {"update answer of kind 4", C2, "fa 01 04 0001 0002 0003", M::Unknown{1, 0xFA}},
      {"update answer of 8 bytes", C2, "fa 01 00 0001 0002 00", M::Unknown{1, 0xFA}},
      {"update chunk", C2, "fa 02 00 01000000 00001000 aabb", M::UpdateChunk{0, 1, 4096, {0xAA, 0xBB}}},
      {"update chunk without data", C2, "fa 02 01 01000000 00001000", M::UpdateChunk{1, 1, 4096, {}}},
      {"update chunk asking to wait", C2, "fa 02 02 01000000 00001000 01f4", M::UpdateChunk{2, 1, 4096, {0x01, 0xF4}}},
      {"update sub code 3", C2, "fa 03 00 01000000 00001000", M::Unknown{1, 0xFA}},
      {"update head in a C1 frame", C1, "fa 01 00 0000 0002 0003", M::Unknown{0, 0xFA}},

      // Login flow.
      {"greeting", C1, "f1 00 00 1234", M::Greeting{0x1234}},
      {"login result", C1, "f1 01 03", M::LoginResult{3}},
      {"login sub code 2", C1, "f1 02 03", M::Unknown{0, 0xF1}},
      {"character list takes whole records", C1, "f3 00 0000 05" + CHARACTER_RECORD + CHARACTER_RECORD + "010203",
       M::CharacterList{{listed_character(), listed_character()}}},
      {"character created", C1, "f3 01 01" + ABC + "02 0a00 40",
       M::CharacterCreated{1, M::CharacterCreated::Character{"abc", 2, 10, 0x40, ABC_FIELD}}},
      {"character created in a short body", C1, "f3 01 01" + ABC + "02 0a00", M::CharacterCreated{1, {}}},
      {"character not created", C1, "f3 01 00" + ABC + "02 0a00 40", M::CharacterCreated{0, {}}},
      {"character deleted", C1, "f3 02 01", M::CharacterDeleted{1}},
      {"world entered without figures", C3, "00f303 0a 14 02 05" + zeros(39), M::WorldEntered{10, 20, 2, Facing::South, {}}},
      {"world entered with figures, no command", C3, WORLD_FIGURES, M::WorldEntered{10, 20, 2, Facing::South, world_figures(0)}},
      {"world entered with the command", C3, WORLD_FIGURES + "0700", M::WorldEntered{10, 20, 2, Facing::South, world_figures(7)}},
      {"character list return", C3, "00 f1 02 01", M::CharacterListReturn{}},
      {"echo of our own logout", C3, "00 f1 02 00", M::Unknown{2, 0xF1}},

      // Own character.
      {"relocated", C3, "00 1c 01 03 0a 14", M::Relocated{1, 3, 10, 20}},
      {"respawned, position only", C3, "00f304 0a 14 03" + zeros(16), M::Respawned{10, 20, 3, {}}},
      {"respawned with figures", C3, "00f304 0a 14 03 00 6400 3200 00000000 e8030000 10270000",
       M::Respawned{10, 20, 3, M::Respawned::Figures{100, 50, 1000, 10000}}},
      {"hp", C1, "26 ff 0102", M::HpChanged{0x0102}},
      {"max hp", C1, "26 fe 0102", M::MaxHpChanged{0x0102}},
      {"mp", C1, "27 ff 0010", M::MpChanged{16}},
      {"max mp", C1, "27 fe 0020", M::MaxMpChanged{32}},
      {"hp with another sub code", C1, "26 00 0102", M::Unknown{0, 0x26}},
      {"damage without type", C1, "d9 8005 0100", M::Damage{5, 256, 0, 0}},
      {"damage type clamped", C1, "d9 0005 0010 3c", M::Damage{5, 16, 6, 0x0C}},
      {"experience keeps the top bit", C3, "00 16 8123 0100", M::ExpGained{0x8123, 256}},
      {"level up", C1, "f3 05 0a00 0500 c800 6400", M::LevelUp{10, 5, 200, 100}},
      {"point added to vitality", C1, "f3 06 12 00 2c01", M::PointAdded{Stat::Vitality, 300}},
      {"point selector 0f", C1, "f3 06 0f 00 2c01", M::Unknown{0, 0xF3}},
      {"point selector 15", C1, "f3 06 15 00 2c01", M::Unknown{0, 0xF3}},
      {"pet info", C1, "a9 00 00 05 07", M::PetInfo{0, 5, 7, {}}},
      {"pet info with durability", C1, "a9 00 01 05 07 0000000000 ff", M::PetInfo{1, 5, 7, 0xFF}},
      {"pet mode 3 with target", C1, "a7 00 03 0102", M::PetMode{PetOrder::AttackTarget, 0x0102}},
      {"pet mode 2 has no target", C1, "a7 00 02 0102", M::PetMode{PetOrder::AttackWithOwner, {}}},
      {"pet mode 4", C1, "a7 00 04 0102", M::Unknown{0, 0xA7}},
      {"pet attack", C1, "a8 00 01 0005 0006", M::PetAttack{true, 5, 6}},
      {"skill list", C1, "f3 11 02 00 001500 001600", M::SkillList{{0x15, 0x16}}},
      {"skill list count FE in a short body", C1, "f3 11 fe 00 00", M::SkillList{}},
      {"skill added", C1, "f3 11 fe 00 00 15", M::SkillAdded{0x15}},
      {"skill removed", C1, "f3 11 ff 00 00 16", M::SkillRemoved{0x16}},
      {"key settings", C1, "f3 30 0102030405060708 090a", M::KeySettings{{1, 2, 3, 4, 5, 6, 7, 8}, 0x0A09}},
      {"area skill used", C3, "00 1e 09 0005 0a 14 03", M::AreaSkillUsed{9, 5, 10, 20, 3}},
      {"skill used on a flagged target", C3, "00 19 09 0005 8005", M::SkillUsed{9, 5, 5, true}},
      {"skill state", C1, "ba 0005 09 01", M::SkillState{5, 9, 1}},
      {"skill cancelled", C1, "1b 09 0005", M::SkillCancelled{9, 5}},
      {"percentage", C1, "f3 20 65", M::Percentage{101}},
      {"effect timer", C1, "29 00 2c01", M::EffectTimer{0, 300}},

      // Objects in view.
      {"object action", C1, "18 0005 0b 78", M::ObjectAction{5, 3, 0x78}},
      {"equipment changed", C1, "25 0005 07 23 00 01 00 50 00", M::EquipmentChanged{5, EquipmentLook{2, ItemCode{5, 7}, 7, true}}},
      {"equipment level code 9 shows level 0", C1, "25 0005 07 29 00 00 00 50 00",
       M::EquipmentChanged{5, EquipmentLook{2, ItemCode{5, 7}, 0, false}}},
      {"equipment slot emptied keeps its slot", C1, "25 0005 ff 30 00 00 00 f0 00",
       M::EquipmentChanged{5, EquipmentLook{3, std::nullopt, 0, false}}},
      {"players in view", C2, "12 02" + PLAYER_RECORD,
       M::PlayersInView{{PlayerEntry{"abc", zero_appearance(), 5, 10, 20, 3, 0x20}}}},
      {"monsters in view", C2, "13 02 8007 012c" + zeros(6) + "0a 14" + zeros(4), M::MonstersInView{{MonsterEntry{7, 300, 10, 20}}}},
      {"summons in view", C2, "1f 01 8007 012c" + zeros(6) + "0a 14 00" + ABC + "00",
       M::SummonsInView{{SummonEntry{7, true, 300, 10, 20, "abc"}}}},
      {"object died", C1, "17 0005", M::ObjectDied{5}},
      {"ground items: money and an item", C2, "20 02 8009 0a 14 0f 01 02 03 04 e0 00  000a 0b 0c 0f 08 10 00 00 d0 00",
       M::GroundItemsInView{{GroundItemEntry{9, true, 10, 20, Money{0x010204}},
                             GroundItemEntry{10, false, 11, 12, ItemRecord{0, 13, 15, 1, 0x10, {0x0f, 0x08, 0x10, 0, 0, 0xd0, 0}}}}}},
      {"ground items gone drop the flag", C2, "21 01 8123", M::GroundItemsGone{{0x0123}}},
      {"objects gone keep the top bit", C1, "14 02 8123 0005", M::ObjectsGone{{0x8123, 5}}},
      {"object moved keeps the top bit", C1, "d7 8005 0a 14", M::ObjectMoved{0x8005, 10, 20}},
      {"player state", C1, "f3 08 0005 02", M::PlayerState{5, 2}},
      {"monster owner", C1, "fb 01 0007 0000" + ABC, M::MonsterOwner{7, "abc"}},
      {"life bar without life", C1, "fb 02 0007 012c 32", M::LifeBar{7, 300, 50, 0}},
      {"life bar with life", C1, "fb 02 0007 012c 32 010000", M::LifeBar{7, 300, 50, 65536}},
      {"terrain rectangles", C1, "46 00 04 01 02 01020304 05060708", M::TerrainChange{{{1, 2, 3, 4}, {5, 6, 7, 8}}, 4, false, true}},
      {"terrain rectangles set", C1, "46 00 04 02 00", M::TerrainChange{{}, 4, false, false}},
      {"terrain cells", C1, "46 01 04 02 02 0a0b 0c0d ff", M::TerrainChange{{{10, 11, 10, 11}, {12, 13, 12, 13}}, 4, true, true}},

      // Notices and chat.
      {"server notice without terminating zero", C1, "0d 01" + zeros(9) + "6869", M::ServerNotice{1, "hi"}},
      {"banner notice", C1, "0d 0a 01 000000 ff8010 00 03 6869 00ee", M::BannerNotice{"hi", {0xFF, 0x80, 0x10}, 3}},
      {"chat", C1, "00" + ABC + "6869 00ff", M::Chat{"abc", "hi"}},
      {"whisper", C1, "02" + BOB + "796f", M::Whisper{"bob", "yo"}},
      {"keep-alive echo", C1, "0e 04030201", M::KeepAliveEcho{0x01020304}},

      // Items and NPC windows.
      {"picked up nothing", C3, "00 22 ff", M::PickUpResult{M::PickUpResult::Nothing{}}},
      {"picked up money, big-endian", C3, "00 22 fe 00010000", M::PickUpResult{Money{65536}}},
      {"money pick-up one byte short", C3, "00 22 fe 000100", M::Unknown{2, 0x22}},
      {"picked up an item", C3, "00 22 0c" + ITEM, M::PickUpResult{item_in(12)}},
      {"inventory takes whole records", C4, "00 f3 10 03 0c" + ITEM + "0d" + ITEM + "01020304",
       M::InventoryList{{item_in(12), item_in(13)}}},
      {"item removed", C1, "28 0c", M::ItemRemoved{12}},
      {"durability changed", C1, "2a 0c 05", M::DurabilityChanged{12, 5}},
      {"item changed", C1, "f3 14 0c" + ITEM, M::ItemChanged{item_in(12)}},
      {"shop list", C2, "31 00 01 02" + ITEM, M::NpcItemList{{item_in(2)}}},
      {"warehouse list", C2, "31 02 01 02" + ITEM, M::NpcItemList{{item_in(2)}}},
      {"mix box list", C2, "31 03 01 02" + ITEM, M::MixBoxItemList{{item_in(2)}}},
      {"trainer box list", C2, "31 05 01 02" + ITEM, M::TrainerBoxItemList{{item_in(2)}}},
      {"npc answer", C3, "00 30 02", M::NpcAnswer{2}},
      {"npc event answer padded", C3, "00 30 12 010203", M::NpcEventAnswer{1, {1, 2, 3, 0, 0, 0}}},
      {"npc event answer cut to 6", C3, "00 30 13 01020304050607", M::NpcEventAnswer{2, {1, 2, 3, 4, 5, 6}}},
      {"mix result with an item", C1, "86 01" + ITEM, M::MixResult{1, item_in(0)}},
      {"mix result with all FF", C1, "86 01 ffffffffffffff", M::MixResult{1, {}}},
      {"mix result of 8 bytes", C1, "86 01 05 78 20 3f 00 30", M::MixResult{1, {}}},
      {"buy refused", C1, "32 ff", M::BuyResult{}},
      {"bought", C1, "32 0c" + ITEM, M::BuyResult{item_in(12)}},
      {"bought, one byte short", C1, "32 05 057820300030", M::Unknown{0, 0x32}},
      {"sold", C1, "33 01 40420f00", M::SellResult{1000000}},
      {"sold in a short body is refused", C1, "33 01 40420f", M::SellResult{}},
      {"sell refused", C1, "33 00 40420f00", M::SellResult{}},
      {"repair result", C1, "34 00 10270000", M::RepairResult{10000}},
      {"warehouse zen", C1, "81 01 10270000 204e0000", M::WarehouseZenResult{10000, 20000}},
      {"warehouse sub code 0", C1, "81 00 10270000 204e0000", M::Unknown{0, 0x81}},
      {"item move result", C3, "00 24 02 05", M::ItemMoveResult{2, 5}},
      {"npc talk text", C1, "f3 40 0c00", M::NpcTalkText{12}},

      // Party and trade.
      {"party list", C1, "42 00 03" + PARTY_MEMBER_HALF + PARTY_MEMBER_HUGE + "0102",
       M::PartyList{{PartyMember{"abc", 3, 10, 20, 50, 100, 5}, PartyMember{"bob", 1, 2, 3, 0xFFFFFFFF, 0xFFFFFFFF, 10}}}},
      {"party member without maximum", C1, "42 00 01" + BOB + "00 01 02 03 0000 05000000 00000000",
       M::PartyList{{PartyMember{"bob", 1, 2, 3, 5, 0, 0}}}},
      {"party left", C1, "43", M::PartyLeft{}},
      {"party health", C1, "44 02 25 1f", M::PartyHealth{{PartyHealthEntry{2, 5}, PartyHealthEntry{1, 10}}}},
      {"party invite", C1, "40 0005", M::PartyInvite{5}},
      {"trade asked", C3, "00 36" + ABC, M::TradeAsked{"abc"}},
      {"trade opened", C1, "37 01" + ABC + "9001", M::TradeOpened{"abc", 400}},
      {"trade refused without name", C1, "37 00", M::TradeRefused{}},
      {"trade refused by name", C1, "37 00" + ABC, M::TradeRefused{"abc"}},
      {"trade refused with a zero name", C1, "37 00" + zeros(10), M::TradeRefused{}},
      {"trade item added", C1, "39 03" + ITEM, M::TradeItemAdded{item_in(3)}},
      {"trade item removed", C1, "38 03", M::TradeItemRemoved{3}},
      {"trade zen accepted", C1, "3a 01", M::TradeZenAccepted{}},
      {"trade zen byte 0", C1, "3a 00", M::Unknown{0, 0x3A}},
      {"trade zen offered", C1, "3b 00 10270000", M::TradeZenOffered{10000}},
      {"trade ok pressed", C1, "3c 01", M::TradeOkState{true}},
      {"trade ok released", C1, "3c 00", M::TradeOkState{false}},
      {"trade completed", C1, "3d 01", M::TradeResult{true}},

      // Guilds.
      {"player guilds", C2, "65 01 07000000 80 0000 8005 000000", M::PlayerGuilds{{PlayerGuild{5, 7, true}}}},
      {"guild info", C1, "66 00 07000000 00 6775696c64000000" + zeros(8) + MARK,
       M::GuildInfo{7, "guild", repeating_mark()}},
      {"guild members with negative score", C2, "52 00 02 0000 ffffffff 00 6775696c6400000000 0000" + ABC + "00 85 80" + BOB + "00 03 00",
       M::GuildMembers{0, "guild", {GuildMember{"abc", true, 5, 0x80, true}, GuildMember{"bob", false, 3, 0, false}}}},
      {"guild members without a name", C2, "52 00 00 0000 64000000 00" + zeros(9) + "0000", M::GuildMembers{100, {}, {}}},
      {"guild left", C1, "5d 8005", M::GuildLeft{5}},
      {"guild master question", C1, "54", M::GuildMasterQuestion{}},
      {"guild create refused", C1, "55", M::GuildCreateRefused{}},
      {"guild create ended", C1, "56", M::GuildCreateEnded{}},
      {"guild join asked", C1, "50 0005", M::GuildJoinAsked{5}},
      {"guild join result", C1, "51 01", M::GuildJoinResult{1, 0}},

      // Friends and letters.
      {"friend list", C2, "c0 01 02 02" + ABC + "ff" + BOB + "03",
       M::FriendList{{1, 2}, {Friend{"abc", false, 0xFF}, Friend{"bob", true, 3}}}},
      {"friend added", C1, "c1 01" + ABC + "02", M::FriendAddResult{1, 0, "abc", 2, true}},
      {"friend added offline", C1, "c1 01" + ABC + "ff", M::FriendAddResult{1, 0, "abc", 0xFF, false}},
      {"friend asked", C1, "c2" + ABC, M::FriendAsked{"abc"}},
      {"friend deleted", C1, "c3 01" + ABC, M::FriendDeleted{true, "abc"}},
      {"friend status", C1, "c4" + ABC + "ff", M::FriendStatus{"abc", 0xFF, false}},
      {"letter send result", C1, "c5 01 04030201", M::LetterSendResult{1, 0x01020304}},
      {"letter received", C1, "c6 00 0500" + BOB + "31322f3231" + zeros(5) + "00 31373a3530000000" + zeros(11) + TITLE_HI + "02",
       M::LetterReceived{5, "bob", {"12/21", "17:50"}, "hi", 2, false, true}},
      {"letter content shorter than its length field", C2, "c7 0500 f401" + zeros(20) + repeat("61", 100),
       M::LetterContent{5, std::string(100, 'a')}},
      {"letter deleted", C1, "c8 01 0500", M::LetterDeleted{true, 5}},

      // Timed events.
      {"castle entry result", C1, "9a 03", M::CastleEntryResult{3}},
      {"castle state with holder and quest item", C1, "9b 07 2c01 0500 0900 0780 03",
       M::CastleState{7, 5, 300, {9, 5}, ObjectId{7}, std::uint8_t{3}}},
      {"castle state without holder", C1, "9b 02 0000 0000 0000 ffff 00", M::CastleState{2, 2, 0, {0, 0}, {}, {}}},
      {"castle quest item FF is none", C1, "9b 02 0000 0000 0000 ffff ff", M::CastleState{2, 2, 0, {0, 0}, {}, {}}},
      {"square entry result", C1, "90 01", M::SquareEntryResult{1}},
      {"event entry info", C1, "91 01 02", M::EventEntryInfo{{1, 2}}},
      {"square state", C1, "92 02", M::SquareState{2}},
      {"event timer kind 0", C1, "92 03", M::EventTimer{0, 3}},
      {"event timer kind 3", C1, "92 06", M::EventTimer{3, 6}},
      {"event timer above 7", C1, "92 09", M::EventTimer{4, 9}},
      {"event score", C1, "93 01 ff" + ABC + "0000 64000000 c8000000 2c010000", M::EventScore{true, "abc", 100, 200, 300}},
      {"event score one byte short is a ranking", C1, "93 01 ff" + ABC + "0000 64000000 c8000000 2c0100",
       M::EventRanking{1, true, {}, {}}},
      {"event ranking of our own row only", C1, "93 00 01" + RANKING_ROW, M::EventRanking{0, false, ranking_row(), {}}},
      {"event ranking of count 0", C1, "93 01 00" + RANKING_ROW, M::EventRanking{1, true, {}, {}}},
      {"event ranking takes whole rows", C1, "93 01 03" + RANKING_ROW + RANKING_ROW + "0102",
       M::EventRanking{1, true, ranking_row(), {ranking_row()}}},

      // Nothing to match.
      {"empty C1", C1, "", M::Unknown{0, 0}},
      {"C3 with only the leading byte", C3, "00", M::Unknown{2, 0}},
      {"C2 head FF", C2, "ff 00", M::Unknown{1, 0xFF}},
      {"C4 F3 with another sub code", C4, "00 f3 11 00", M::Unknown{3, 0xF3}},
  };
}

TEST(DecodeMessage, EveryLayout) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name + " [" + c.hex + "]");
    const std::vector<std::uint8_t> body = from_hex(c.hex);
    const ServerMessage decoded = decode_message(c.kind, body);
    EXPECT_EQ(decoded.value.index(), c.expected.value.index());
    EXPECT_TRUE(decoded == c.expected);
  }
}

TEST(DecodeMessage, ListRecordsCarryTheSlotAndSevenRawBytes) {
  const ServerMessage decoded = decode_message(C4, from_hex("00 f3 10 01 07 0f 07 ff 01 02 93 44"));
  const auto* list = decoded.get_if<M::InventoryList>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 1u);
  const ItemRecord& item = list->items[0];
  EXPECT_EQ(item.slot, 7);
  EXPECT_EQ(item.code(), (ItemCode{9, 15}));
  EXPECT_EQ(item.level, 0);  // I1 = 07: option bits only
  EXPECT_EQ(item.durability, 0xFF);
  EXPECT_EQ(item.excellent_bits(), 0x01);
  EXPECT_EQ(item.harmony(), 0x44);
  EXPECT_EQ(to_hex(item.raw), "0f 07 ff 01 02 93 44");
}

TEST(DecodeMessage, CharacterEntryGivesTheAppearanceBytes) {
  const auto bytes = listed_character().appearance_bytes();
  EXPECT_EQ(to_hex(bytes), "20 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11");
}

}  // namespace
}  // namespace ovrid_client::proto::msg
