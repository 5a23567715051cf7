// Every one of the client's fifty events against a small world: the lines it logs, the sounds it
// queues with their volumes, and the records it leaves for the world view.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/events/event_fixture.hpp"

namespace ovrid_gui::app::testing {

using effects::Banner;
using effects::DamageNumber;
using namespace vocab;
using buffs::BuffList;

namespace {

using E = ClientEvent;
using ovrid_client::client::DisconnectReason;
using ovrid_client::region::TilePos;

// One expected log line; both the text and the colour must match exactly.
struct Line {
  std::string text;
  std::uint32_t colour;
};

// One event with everything it should cause. Lines and sounds are complete lists, so an empty one
// demands that nothing is logged or queued. The setup runs before the event and the check after
// it; a sound that the setup queues counts too, unless the event removes it.
struct Row {
  ClientEvent event;
  std::vector<Line> lines;
  std::vector<sound::QueuedSound> sounds;
  std::function<void(EventWorld&)> setup = {};
  std::function<void(const EventWorld&)> check = {};
};

E::EventScoreRecord score(std::uint32_t points) {
  E::EventScoreRecord record;
  record.points = points;
  return record;
}

// The flag follows the result: ranking(1) sets it and ranking(0) would not.
E::EventRankingRecord ranking(std::uint8_t result) {
  E::EventRankingRecord record;
  record.result = result;
  record.flag = result != 0;
  return record;
}

// Asks the sound code itself for the name, with the same first choice that the world's random
// source makes. The row therefore checks that a hit queues the cry at full volume, not how the cry
// is spelled. The result is dereferenced, so these arguments must yield a sound.
std::string pain_cry() {
  ScriptedRandom first;
  return std::string(*sound::pain_sound(0, false, first));
}

// Rows hold only data and callbacks, and each is run against a new world, so their order has no
// effect. A kind may have several rows: ItemObtained has one for an item with a known name and one
// without, where group 15 and index 3 give "F-03".
std::vector<Row> rows() {
  // Thirty seconds after the fixed time at which every world starts. The check that uses it
  // captures it by value, because it runs after this function has returned.
  const Instant later = Instant{} + 1000s + 30s;
  return {
      {E::EnteredWorld{own_character("勇士", 3)}, {{"勇士 进入了灵泉林", LOG_GOLD}}, {},
       [](EventWorld& w) {
         // Fills in what an earlier stay could have left behind: a buff, both flags and another
         // player's fade. Entering the world must clear all of it.
         buffs::add_buff(w.effects.own_buffs, 16, w.now);
         w.letters_requested = w.skip_welcome = true;
         casts::start_fade_out(w.effects.fades, PLAYER, w.now);
       },
       [](const EventWorld& w) {
         EXPECT_TRUE(w.effects.own_buffs.empty());
         EXPECT_FALSE(w.letters_requested || w.skip_welcome);
         EXPECT_TRUE(w.effects.fades.empty());
       }},
      {E::MapChanged{TilePos{2, 5, 5}, 1, 1}, {{"欢迎来到 霜啸谷", LOG_GOLD}}, {},
       [](EventWorld& w) { casts::start_fade_out(w.effects.fades, OWN, w.now); },
       [](const EventWorld& w) {
         // Changing maps turns the own character's fade-out into a fade-in and starts the arrival
         // effect. The fade record stays, while entering the world empties the whole map.
         ASSERT_EQ(w.effects.casts.running().size(), 1u);
         EXPECT_EQ(w.effects.casts.running()[0].kind, casts::ARRIVAL_KIND);
         EXPECT_TRUE(w.effects.fades.at(OWN).fading_in);
       }},
      {E::Disconnected{"wrong password", DisconnectReason::WrongPassword}, {{"密码错误", LOG_RED}}, {}},
      {E::Notice{"公告"}, {{"公告", LOG_GOLD}}, {}},
      {E::TimedNotice{"定时"}, {}, {}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.effects.overlays.notices.at(0).text, "定时"); }},
      {E::Banner{"横幅", {1, 2, 3}, 0}, {}, {}, {},
       [](const EventWorld& w) {
         // The event's last value is 0, but the record holds 1.
         EXPECT_EQ(w.effects.overlays.banners.at(0), (Banner{"横幅", rgb(1, 2, 3), 1}));
       }},
      {E::Chat{"甲", "你好"}, {{"甲：你好", LOG_CHAT}}, {}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.effects.overlays.speech_lines.at(0).speaker, "甲"); }},
      {E::Whisper{"乙", "嗨"}, {{"[私聊] 乙：嗨", LOG_WHISPER_PINK}}, {{"iWhisper.wav", 1.0f}}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.whisper_partners, std::vector<std::string>{"乙"}); }},
      {E::ObjectDamaged{MONSTER, 5, 1, 1}, {}, {{"blood_attack1.wav", MONSTER_VOLUME}}, {},
       [](const EventWorld& w) {
         // The number is fixed to the tile where the monster is drawn. The false marks a hit on
         // something other than the own character.
         EXPECT_EQ(w.effects.overlays.damage_numbers.at(0),
                   (DamageNumber{{13, 14}, 5, 1, 1, false, w.now, -6.0f}));
       }},
      {E::SelfDamaged{false, 0, 3, 2, 9}, {}, {{pain_cry(), 1.0f}}, {},
       [](const EventWorld& w) {
         // Here the place is the own character's point in the effects, and the flag is true.
         EXPECT_EQ(w.effects.overlays.damage_numbers.at(0), (DamageNumber{{10, 10}, 3, 2, 9, true, w.now, -6.0f}));
       }},
      {E::ExpGained{OWN, 120}, {{"获得经验 120", LOG_GOLD}}, {}},
      {E::LevelUp{7, 5}, {{"升级了！等级 7", LOG_GOLD}}, {{"pLevelUp.wav", 1.0f}}, {},
       [](const EventWorld& w) {
         EXPECT_EQ(w.effects.casts.running().at(0).kind, casts::LEVEL_UP_KIND);
         EXPECT_EQ(w.effects.casts.running().at(0).caster, OWN);
       }},
      {E::Died{}, {{"你死了", LOG_RED}}, {{"pMaleDie.wav", 1.0f}},
       [](EventWorld& w) {
         // Dying in the middle of a charge must end its loop. The row lists the death cry as the
         // only sound, so the queued loop has to be gone from the queue, besides being named in
         // the stops.
         w.effects.casts.set_charge(OWN, 4, w.now);
         w.sounds.push_back({"eHellFire2_1.wav", 1.0f});
       },
       [](const EventWorld& w) {
         EXPECT_TRUE(w.effects.casts.charges().empty());
         EXPECT_EQ(w.stops, std::vector<std::string>{"eHellFire2_1.wav"});
       }},
      // Heads of the coin: the attack sound at once. Without a look no blow is drawn.
      {E::MonsterAttack{MONSTER, MONSTER_CLASS, 3, std::nullopt}, {}, {{"blood_attack1.wav", MONSTER_VOLUME}}, {},
       [](const EventWorld& w) { EXPECT_TRUE(w.effects.attack_poses.poses().empty()); }},
      {E::PlayerAttack{MONSTER}, {}, {}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.effects.blows.find(OWN)->aim, std::nullopt); }},
      {E::DirectedAttack{PLAYER, 3}, {}, {{"eSwingWeapon1.wav", PLAYER_VOLUME}}, {},
       [](const EventWorld& w) {
         // Direction 3 turns the player towards +x. The fixture's weapon is no bow, so there is a
         // blow but no shot among the casts.
         EXPECT_EQ(w.effects.motions.at(PLAYER).direction, (TilePoint{1, 0}));
         EXPECT_TRUE(w.effects.blows.find(PLAYER));
         EXPECT_TRUE(w.effects.casts.running().empty());
       }},
      {E::SkillCast{OWN, 4, ObjectId{MONSTER}}, {}, {{"eMeteorite.wav", 1.0f}}, {},
       [](const EventWorld& w) {
         const casts::Cast& cast = w.effects.casts.running().at(0);
         // The kind of the effect is not the code of the skill: code 4 runs kind 8.
         EXPECT_EQ(cast.kind, 8);
         EXPECT_EQ(cast.target, casts::Place::on_entity(MONSTER, {13, 14}));
         EXPECT_EQ(cast.cast_at, (TilePoint{10, 10}));
       }},
      {E::SkillCharge{MONSTER, 3}, {}, {}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.effects.casts.charges().at(MONSTER).level, 3); }},
      {E::SkillHit{OWN, MONSTER, 4}, {}, {}},
      {E::PetAttack{OWN, MONSTER, 1}, {}, {{"DSpirit_Missile.wav", 1.0f}}, {},
       [](const EventWorld& w) { EXPECT_TRUE(w.effects.merle_strikes.is_striking(OWN)); }},
      {E::SkillOnSelf{OWN, 16}, {}, {}, {},
       [](const EventWorld& w) {
         // The buff lasts 120 seconds from the moment of the event, and both ends are stored, so
         // no later event is needed to know when it runs out.
         EXPECT_EQ(w.effects.own_buffs, (BuffList{{buffs::kind_of_code(16), w.now, w.now + 120s}}));
       }},
      {E::EffectEndedOnSelf{16}, {}, {},
       [](EventWorld& w) {
         // Two buffs are set so that the check can tell removing one from clearing the list.
         buffs::add_buff(w.effects.own_buffs, 16, w.now);
         buffs::add_buff(w.effects.own_buffs, 27, w.now);
       },
       [](const EventWorld& w) {
         // The buff that stays keeps its own start and end.
         EXPECT_EQ(w.effects.own_buffs, (BuffList{{buffs::kind_of_code(27), w.now, w.now + 120s}}));
       }},
      {E::EffectEnded{PLAYER, 16}, {}, {},
       [](EventWorld& w) { buffs::buffs_of(w.effects.summon_buffs, PLAYER, 27, w.now); },
       [](const EventWorld& w) { EXPECT_EQ(buffs::list_of(w.effects.summon_buffs, PLAYER)->size(), 1u); }},
      {E::MonsterDied{MONSTER, MONSTER_CLASS}, {}, {{"blood_die.wav", MONSTER_VOLUME}}, {},
       [](const EventWorld& w) {
         // A monster leaves a mark without text at the place where it was drawn; a dead player's
         // mark carries the name.
         ASSERT_EQ(w.effects.tile_marks.marks().size(), 1u);
         EXPECT_EQ(w.effects.tile_marks.marks()[0].x, 13.0f);
         EXPECT_FALSE(w.effects.tile_marks.marks()[0].text);
       }},
      {E::SummonAppeared{SUMMON}, {}, {{"sKnightDefense.wav", 1.0f - 3.0f / 16.0f}}, {},
       [](const EventWorld& w) {
         // The burst belongs to the summon itself. Its sound is heard from 3 tiles away, hence the
         // volume 1 - 3/16 = 0.8125.
         EXPECT_EQ(w.effects.casts.running().at(0).kind, casts::ITEM_BURST_KIND);
         EXPECT_EQ(w.effects.casts.running().at(0).caster, SUMMON);
       }},
      {E::PlayersSeen{{PLAYER, MONSTER}}, {}, {},
       [](EventWorld& w) { casts::start_fade_out(w.effects.fades, PLAYER, w.now - 1s); },
       [](const EventWorld& w) {
         // The player had been fading out for a second. Being seen again replaces that record with
         // a fade-in from now and starts one effect. The other id in the list had no fade and adds
         // no effect.
         EXPECT_EQ(w.effects.fades.at(PLAYER), (casts::FadeRecord{true, w.now}));
         ASSERT_EQ(w.effects.casts.running().size(), 1u);
         EXPECT_EQ(w.effects.casts.running()[0].caster, PLAYER);
       }},
      {E::PlayerDied{"路人", PLAYER}, {}, {}, {},
       [](const EventWorld& w) {
         // The player's record holds no tile here, so the (10, 18) can only come from the drawn
         // place.
         EXPECT_EQ(w.effects.tile_marks.marks().at(0), (casts::TileMark{PLAYER, "路人", w.now, 10, 18}));
       }},
      {E::ItemDropped{item({14, 41}), 99, 0, 10, 14}, {}, {{"Jewel_Sound.wav", 0.75f}}},
      {E::ItemObtained{item({0, 1}, 12, 3)}, {{"获得 短剑 +3", LOG_GOLD}}, {{"pGetItem.wav", 1.0f}}},
      {E::ItemObtained{item({15, 3})}, {{"获得 F-03", LOG_GOLD}}, {{"pGetItem.wav", 1.0f}}},
      {E::NpcTalk{3}, {{"时间还没有到，请等一会儿再来，那时候就可以进入试炼广场了。", LOG_GOLD}}, {}},
      {E::EventStarted{}, {{"苍岩城堡 战斗开始！", LOG_GOLD}}, {}},
      {E::GateOpened{}, {}, {{"eDownGate.wav", 1.0f}}},
      {E::EventEnded{}, {{"苍岩城堡 任务结束", LOG_GOLD}}, {}},
      {E::OwnEventScore{score(9)}, {}, {}, {},
       [](const EventWorld& w) { EXPECT_EQ(w.effects.events.castle_event.result->score, 9u); }},
      {E::TerrainChanged{}, {}, {}},
      {E::EventTimer{2, 7}, {}, {}, {},
       [](const EventWorld& w) {
         // The countdown starts at the time of the event; the event's second value isn't checked
         // here.
         EXPECT_EQ(w.effects.events.castle_event.countdown_kind, 2);
         EXPECT_EQ(w.effects.events.castle_event.countdown_start, w.now);
       }},
      {E::SquareState{2}, {}, {}, {},
       [later](const EventWorld& w) {
         // State 2 sets only the end of the battle, 30 seconds ahead, and no start.
         EXPECT_EQ(w.effects.events.square_event.battle_end, later);
         EXPECT_FALSE(w.effects.events.square_event.battle_start);
       }},
      {E::EventResult{ranking(1)}, {}, {}, {},
       [](const EventWorld& w) {
         EXPECT_TRUE(w.effects.events.square_event.ranking);
         EXPECT_EQ(w.effects.events.square_event.battle_end, w.now) << "a result ends the battle";
       }},
      {E::TradeAsked{"丙"}, {{"丙 请求和你交易", LOG_GOLD}}, {{"iButtonClick.wav", 1.0f}}},
      {E::TradeOpened{"丙"}, {{"开始和 丙 交易", LOG_GOLD}}, {}},
      {E::TradeClosed{"丙", E::TRADE_ENDED}, {{"和 丙 的交易取消了", LOG_RED}}, {}},
      {E::GuildJoinAsked{"丙"}, {{"丙 申请加入你的战盟", LOG_GOLD}}, {{"iButtonClick.wav", 1.0f}}},
      {E::GuildJoinResult{"丙", 1, 0}, {{"丙 没有同意你的入盟申请", LOG_RED}}, {}},
      {E::PartyInvited{"丙"}, {{"丙 邀请你加入队伍", LOG_GOLD}}, {{"iButtonClick.wav", 1.0f}}},
      {E::FriendAsked{"丙"}, {{"丙 向您提出了好友邀请", LOG_GOLD}}, {{"iButtonClick.wav", 1.0f}}},
      {E::FriendAddResult{"丙", 4, 4}, {{"丙已经添加为好友", LOG_RED}}, {}},
      {E::FriendDeleteResult{"Bing", 1}, {{"已把 Bing 从好友列表中删除", LOG_GOLD}}, {},
       [](EventWorld& w) { w.pending_friend_delete = "BING"; },
       [](const EventWorld& w) { EXPECT_FALSE(w.pending_friend_delete); }},
      {E::FriendStatus{"丙", 1}, {}, {}},
      {E::LetterReceived{"丁", "标题"}, {{"收到新邮件：丁「标题」", LOG_GOLD}}, {{"iButtonClick.wav", 1.0f}}},
      {E::Stopped{}, {}, {}},
  };
}

// Runs each row in a world of its own and compares the log and the sound queue completely, in
// order. A failed size check ends the whole test, so the loops never index past a shorter list,
// but the rows after it don't run. An ASSERT inside a row's check leaves only that callback.
TEST(EventTable, EveryEventLogsQueuesAndRecords) {
  std::set<std::size_t> covered;
  for (const Row& row : rows()) {
    // All rows fail on the same source lines, so the event's number in the trace is what tells
    // them apart.
    SCOPED_TRACE(row.event.number());
    covered.insert(row.event.number());
    EventWorld world;
    // Must come before the event, since several rows test what the event clears or changes.
    if (row.setup) row.setup(world);
    world.apply(row.event);

    ASSERT_EQ(world.log.size(), row.lines.size());
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
      EXPECT_EQ(world.log[i].text, row.lines[i].text);
      EXPECT_EQ(world.log[i].colour, row.lines[i].colour);
    }
    ASSERT_EQ(world.sounds.size(), row.sounds.size());
    for (std::size_t i = 0; i < row.sounds.size(); ++i) {
      EXPECT_EQ(world.sounds[i].name, row.sounds[i].name);
      EXPECT_FLOAT_EQ(world.sounds[i].volume, row.sounds[i].volume);
    }
    if (row.check) row.check(world);
  }
  // The set counts kinds, not rows, so a second row of one kind can't hide a missing one. A newly
  // added event kind fails here until it has a row.
  EXPECT_EQ(covered.size(), ClientEvent::kind_count);
}

}  // namespace
}  // namespace ovrid_gui::app::testing
