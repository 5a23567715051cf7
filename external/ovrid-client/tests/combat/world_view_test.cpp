// What the messages about our own character, fights and the objects in view do to the snapshot,
// and which events they raise: one row per behaviour, each in a fresh world session.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "manual_clock.hpp"
#include "view_messages.hpp"
#include "view_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using namespace view;
using client::ClientEvent;
using client::ClientState;

// One row of a table. `setup` brings the session to a starting point and `messages` are what the
// row is about. The expected event lists name only what `messages` raise, so a row may set up
// objects in view without listing the events of their arrival.
struct ViewCase {
  std::string name;
  std::vector<ServerFrame> setup;
  std::vector<ServerFrame> messages;
  // Returns void so that the checks may use ASSERT_ macros. A failed one leaves only this
  // function, and `run` goes on with the next row.
  std::function<void(const ClientState&, const std::vector<ClientEvent>&)> check;
};

// Dereferences without a test, so the state must have an own character. `run` asserts that before
// it calls a row's check.
const client::OwnCharacter& own(const ClientState& state) { return *state.own_character; }

// Joins two frame lists, `frames` first. The order counts: rows put the objects in view first and
// then send the life bars or guilds that refer to them. Both lists are copies, so a helper's
// result can be passed straight in.
std::vector<ServerFrame> with(std::vector<ServerFrame> frames, std::vector<ServerFrame> more) {
  frames.insert(frames.end(), more.begin(), more.end());
  return frames;
}

const std::vector<ViewCase>& own_value_cases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ViewCase> cases{
      {"life and mana values", {}, {hp_changed(120), max_hp_changed(300), mp_changed(20)},
       [](const ClientState& s, const auto& events) {
         EXPECT_EQ(own(s).hp, 120);
         EXPECT_EQ(own(s).max_hp, 300);
         EXPECT_EQ(own(s).mp, 20);
         EXPECT_TRUE(events.empty());
       }},
      {"experience saturates at the top of its range",
       {respawned(0, 130, 130, RespawnFigures{200, 150, 4'294'967'000u, 50'000})},
       {exp_gained(0x8042, 1000)},
       [](const ClientState& s, const auto& events) {
         // 4,294,967,000 + 1000 is 705 above the 32-bit maximum of 4,294,967,295. Without the
         // limit the sum would wrap round to 704. The event still carries the full 1000, not the
         // 295 that fitted.
         EXPECT_EQ(own(s).experience, std::numeric_limits<std::uint32_t>::max());
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::ExpGained{0x8042, 1000}}));
       }},
      {"a level up refills life and mana", {hp_changed(10), mp_changed(5)}, {level_up(51, 7, 300, 250)},
       [](const ClientState& s, const auto& events) {
         EXPECT_EQ(own(s).level, 51);
         EXPECT_EQ(own(s).free_points, 7);
         // The setup lowered life to 10 and mana to 5, so these values can only come from the
         // refill to the new maximums.
         EXPECT_EQ(own(s).hp, 300);
         EXPECT_EQ(own(s).max_hp, 300);
         EXPECT_EQ(own(s).mp, 250);
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::LevelUp{51, 7}}));
       }},
      {"a level message without a rise only stores the values", {hp_changed(10)}, {level_up(50, 7, 300, 250)},
       [](const ClientState& s, const auto& events) {
         // The message names level 50, which is no rise for this character. The new maximum and
         // the free points are stored, but life stays at the 10 of the setup and no LevelUp is
         // raised.
         EXPECT_EQ(own(s).hp, 10);
         EXPECT_EQ(own(s).max_hp, 300);
         EXPECT_EQ(own(s).free_points, 7);
         EXPECT_TRUE(events.empty());
       }},
      {"a point added without free points keeps them at 0", {level_up(50, 0, 200, 150)}, {point_added(2, 260)},
       [](const ClientState& s, const auto&) {
         // The level message in the setup brings the free points to 0 without a rise. Taking one
         // more away must stop there. The point itself still counts for vitality, and 260 becomes
         // the maximum life.
         EXPECT_EQ(own(s).free_points, 0);
         EXPECT_EQ(own(s).vitality, 41);
         EXPECT_EQ(own(s).max_hp, 260);
       }},
      {"points added to strength and energy", {}, {point_added(0, 77), point_added(3, 180)},
       [](const ClientState& s, const auto&) {
         // Each added point takes one free point, so 3 are left after two. The first argument
         // picks the figure: 0 is strength, 2 in the row above is vitality and 3 is energy. For
         // energy the second argument becomes the maximum mana, as it becomes the maximum life for
         // vitality.
         EXPECT_EQ(own(s).free_points, 3);
         EXPECT_EQ(own(s).strength, 77);
         EXPECT_EQ(own(s).energy, 31);
         EXPECT_EQ(own(s).max_mp, 180);
       }},
      {"skills learned, added once and removed", {}, {skill_list(std::vector<std::uint8_t>{1, 2, 3}), skill_added(2),
                                                       skill_added(9), skill_removed(1), skill_removed(1)},
       [](const ClientState& s, const auto&) {
         // Adding 2 again leaves one entry, 9 goes to the end, and the second removal of 1 finds
         // nothing and does no harm. The rest keep their order.
         EXPECT_EQ(own(s).learned_skills, (std::vector<std::uint8_t>{2, 3, 9}));
       }},
      {"a percentage above 100 shows as 100", {}, {percentage(150)},
       [](const ClientState& s, const auto&) { EXPECT_EQ(s.percentage, std::optional<std::uint8_t>{100}); }},
      {"a percentage of 0 clears it", {percentage(40)}, {percentage(0)},
       [](const ClientState& s, const auto&) { EXPECT_FALSE(s.percentage); }},
      {"an effect timer of another kind changes nothing", {}, {effect_timer(1, 3000)},
       [](const ClientState& s, const auto&) { EXPECT_FALSE(own(s).effect_until); }},
      {"the pet mode with its target", {}, {pet_mode(3, MONSTER)},
       [](const ClientState& s, const auto&) {
         EXPECT_EQ(s.pet_mode, (world::PetMode{MONSTER, proto::msg::PetOrder::AttackTarget}));
       }},
      {"a pet attack raises its event", {}, {pet_attack(true, PLAYER, MONSTER)},
       [](const ClientState&, const auto& events) {
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::PetAttack{PLAYER, MONSTER, 1}}));
       }},
  };
  return cases;
}

const std::vector<ViewCase>& combat_cases() {
  // Event lists are compared whole, so an extra event or another order fails the row. The id
  // 0x0777 stands for an object that was never put in view.
  static const std::vector<ViewCase> cases{
      {"damage to us after a monster's skill names the attacker, once", a_monster_and_a_player(),
       {skill_used(1, MONSTER, OWN), damage(OWN, 30, 2), damage(OWN, 300)},
       [](const ClientState& s, const auto& events) {
         // A hit larger than the life left stops at 0.
         EXPECT_EQ(own(s).hp, 0);
         // The monster's skill is remembered as the source of the next damage to us. The first hit
         // uses that up, so the second one, of 300, has no attacker and carries false and id 0.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::MonsterAttack{MONSTER, SPIDER, 1, OWN},
                                                     ClientEvent::SelfDamaged{true, MONSTER, 30, 2, 2},
                                                     ClientEvent::SelfDamaged{false, 0, 300, 0, 0}}));
       }},
      {"damage to another object, its type clamped", {}, {damage(MONSTER, 5, 0x3C)},
       [](const ClientState&, const auto& events) {
         // The low four bits of 0x3C are 12. The event holds the type limited to 6 and, after it,
         // the unlimited 12. A small type such as the 2 in the row above gives the same number
         // twice.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::ObjectDamaged{MONSTER, 5, 6, 12}}));
       }},
      {"our skill on ourselves: cast, hit, on self", {}, {skill_used(16, OWN, OWN, true)},
       [](const ClientState&, const auto& events) {
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::SkillCast{OWN, 16, OWN},
                                                     ClientEvent::SkillHit{OWN, OWN, 16},
                                                     ClientEvent::SkillOnSelf{OWN, 16}}));
       }},
      {"a skill of a caster not in view raises nothing", {}, {skill_used(16, 0x0777, OWN, true)},
       [](const ClientState&, const auto& events) { EXPECT_TRUE(events.empty()); }},
      {"an area skill of a player in view", a_monster_and_a_player(), {area_skill_used(41, PLAYER, 129, 131, 5)},
       [](const ClientState&, const auto& events) {
         EXPECT_EQ(events, (std::vector<ClientEvent>{
                               ClientEvent::SkillCast{PLAYER, 41, ClientEvent::TileTarget{129, 131, 5}}}));
       }},
      {"skill 40 charges for us and players only", a_monster_and_a_player(),
       {skill_state(OWN, 40, 1), skill_state(PLAYER, 40, 2), skill_state(MONSTER, 40, 3), skill_state(OWN, 41, 1)},
       [](const ClientState&, const auto& events) {
         // Both conditions must hold: the monster's skill 40 and our own skill 41 raise nothing.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::SkillCharge{OWN, 1}, ClientEvent::SkillCharge{PLAYER, 2}}));
       }},
      {"an effect ending on us, then on a monster", a_monster_and_a_player(),
       {skill_cancelled(7, OWN), skill_cancelled(8, MONSTER), skill_cancelled(9, 0x0777)},
       [](const ClientState&, const auto& events) {
         // An ending on us raises two events, the one for ourselves first and then the general one
         // with our id. The monster gets only the general one.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::EffectEndedOnSelf{7}, ClientEvent::EffectEnded{OWN, 7},
                                                     ClientEvent::EffectEnded{MONSTER, 8}}));
       }},
      {"an object action other than an attack does nothing", a_monster_and_a_player(),
       {object_action(MONSTER, 3, 0x79), object_action(PLAYER, 3, 0x00)},
       [](const ClientState&, const auto& events) { EXPECT_TRUE(events.empty()); }},
      {"attack poses of a monster and a player", a_monster_and_a_player(),
       {object_action(MONSTER, 3, 120), object_action(PLAYER, 5, 120), damage(OWN, 1)},
       [](const ClientState&, const auto& events) {
         // Action 120 is the attack pose; the row above shows that its neighbour 0x79 (121) is
         // not. A pose names no target, hence nullopt. The monster's pose also marks it as the
         // source of the next damage, and the player's pose in between does not replace it.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::MonsterAttack{MONSTER, SPIDER, 3, std::nullopt},
                                                     ClientEvent::DirectedAttack{PLAYER, 5},
                                                     ClientEvent::SelfDamaged{true, MONSTER, 1, 0, 0}}));
       }},
      {"deaths of a monster and a player leave the view", a_monster_and_a_player(),
       {object_died(MONSTER), object_died(PLAYER), object_died(0x0777)},
       [](const ClientState& s, const auto& events) {
         EXPECT_TRUE(s.monsters.empty());
         EXPECT_TRUE(s.players.empty());
         // The monster's kind and the player's name come from their records in view, so they have
         // to be read before the records are removed.
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::MonsterDied{MONSTER, SPIDER},
                                                     ClientEvent::PlayerDied{"Other", PLAYER}}));
       }},
      {"our own id among the gone: one death, then the others leave", a_monster_and_a_player(),
       {objects_gone(std::vector<ObjectId>{OWN, MONSTER}), objects_gone(std::vector<ObjectId>{OWN})},
       [](const ClientState& s, const auto& events) {
         // Our own id among the gone objects means death: the character stays in the snapshot with
         // no life. The second message finds us dead already and raises no second Died. The
         // monster in the same list leaves without a MonsterDied.
         EXPECT_EQ(own(s).alive, 0);
         EXPECT_EQ(own(s).hp, 0);
         EXPECT_TRUE(s.monsters.empty());
         EXPECT_EQ(s.players.size(), 1u);
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::Died{}}));
       }},
  };
  return cases;
}

const std::vector<ViewCase>& view_cases() {
  static const std::vector<ViewCase> cases{
      {"players in view leave out our own record", {},
       {players_in_view(std::vector<PlayerSpec>{{OWN, "Hero", 130, 130}, {PLAYER, "Other", 128, 131, 4}})},
       [](const ClientState& s, const auto& events) {
         ASSERT_EQ(s.players.size(), 1u);
         EXPECT_EQ(s.players[0].id, PLAYER);
         EXPECT_EQ(s.players[0].name, "Other");
         EXPECT_EQ(s.players[0].state, 4);
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::PlayersSeen{{PLAYER}}}));
       }},
      {"a list of only ourselves raises nothing", {},
       {players_in_view(std::vector<PlayerSpec>{{OWN, "Hero", 130, 130}})},
       [](const ClientState& s, const auto& events) {
         // Our own record is taken out before the event is made, and a list that is then empty
         // raises no PlayersSeen at all.
         EXPECT_TRUE(s.players.empty());
         EXPECT_TRUE(events.empty());
       }},
      {"new summons appear in record order", {},
       {summons_in_view(std::vector<SummonSpec>{{0x0301, false, 26, 131, 131, "Elfie"},
                                                {0x0300, true, 26, 131, 132, "Elfie"},
                                                {0x0302, true, 32, 129, 129, "Elfie"}})},
       [](const ClientState& s, const auto& events) {
         // All three records join the monsters, but only the two marked true count as newly
         // appeared. 0x0301 is marked false and raises nothing.
         ASSERT_EQ(s.monsters.size(), 3u);
         EXPECT_TRUE(s.monsters[0].from_summons);
         EXPECT_EQ(s.monsters[0].owner, std::optional<std::string>{"Elfie"});
         EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::SummonAppeared{0x0300},
                                                     ClientEvent::SummonAppeared{0x0302}}));
       }},
      {"moves, states and owners of objects in view", a_monster_and_a_player(),
       {object_moved(PLAYER, 127, 129), player_state(PLAYER, 2), monster_owner(MONSTER, "Boss"),
        object_moved(0x0777, 1, 1)},
       [](const ClientState& s, const auto&) {
         // The move of 0x0777 must not create an object, so there is still one player.
         ASSERT_EQ(s.players.size(), 1u);
         EXPECT_EQ(s.players[0].x, 127);
         EXPECT_EQ(s.players[0].y, 129);
         EXPECT_EQ(s.players[0].state, 2);
         ASSERT_EQ(s.monsters.size(), 1u);
         EXPECT_EQ(s.monsters[0].owner, std::optional<std::string>{"Boss"});
       }},
      {"equipment looks of a player in view", a_monster_and_a_player(),
       {equipment_changed(PLAYER, {2, proto::msg::ItemCode{7, 5}, 3, true}), equipment_changed(PLAYER, {0, std::nullopt}),
        equipment_changed(PLAYER, {7, proto::msg::ItemCode{12, 1}})},
       [](const ClientState& s, const auto&) {
         ASSERT_EQ(s.players.size(), 1u);
         const auto& looks = s.players[0].appearance;
         // Slot 2 is the helm. The 3 sent with the item does not appear in the piece, so that
         // figure is converted and not copied.
         EXPECT_EQ(looks.helm, (proto::msg::EquipmentPiece{7, 5, 7, true, false}));
         // An empty item in slot 0 has to clear the right hand in both places that hold it, the
         // appearance and the weapons.
         EXPECT_FALSE(looks.right_hand);
         EXPECT_FALSE(s.players[0].weapons.right_hand);
         EXPECT_EQ(looks.wings, (proto::msg::ItemCode{12, 1}));
       }},
      {"a life bar below its known maximum keeps the maximum", {life_bar(MONSTER, 7, 100, 1000)},
       {life_bar(MONSTER, 7, 40, 300), life_bar(PLAYER, 9, 50, 400)},
       [](const ClientState& s, const auto&) {
         // The maximum is worked out from value and percentage. The second bar of the monster
         // gives 300 × 100 / 40 = 750, less than the known 1000, so 1000 stays. The player's bar
         // is new: 400 × 100 / 50 = 800.
         EXPECT_EQ(s.life_bars, (std::vector<world::LifeBarEntry>{{300, 1000, MONSTER, 7, 40}, {400, 800, PLAYER, 9, 50}}));
       }},
      {"a life bar above 100 percent takes the value as its maximum", {life_bar(MONSTER, 7, 50, 500)},
       {life_bar(MONSTER, 8, 150, 600)},
       [](const ClientState& s, const auto&) {
         // The known maximum was 500 × 100 / 50 = 1000, and here it gives way to the smaller 600.
         // Working it out from 150 percent would give 400, less than the value itself. The entry
         // also keeps its 7, although this message says 8.
         EXPECT_EQ(s.life_bars, (std::vector<world::LifeBarEntry>{{600, 600, MONSTER, 7, 100}}));
       }},
      {"a life bar of value 0 has maximum 0", {life_bar(MONSTER, 7, 50, 500)}, {life_bar(MONSTER, 7, 30, std::nullopt)},
       [](const ClientState& s, const auto&) {
         // A message without a value counts as value 0. The maximum of 1000 known from the setup
         // is dropped too, while the percentage is stored as sent.
         EXPECT_EQ(s.life_bars, (std::vector<world::LifeBarEntry>{{0, 0, MONSTER, 7, 30}}));
       }},
      {"a life bar at 0 percent removes a known one and adds no other", {life_bar(MONSTER, 7, 50, 500)},
       {life_bar(PLAYER, 9, 0, 400), life_bar(MONSTER, 7, 0, 100)},
       [](const ClientState& s, const auto&) { EXPECT_TRUE(s.life_bars.empty()); }},
      {"a life bar goes with its object's death or its leaving the view",
       with(a_monster_and_a_player(), {life_bar(MONSTER, 7, 50, 500), life_bar(PLAYER, 9, 50, 400),
                                       life_bar(0x0300, 26, 80, 80)}),
       {object_died(MONSTER), objects_gone(std::vector<ObjectId>{PLAYER})},
       [](const ClientState& s, const auto&) {
         // The third bar belongs to an object that neither message mentions, so it stays. Its
         // maximum is 80 × 100 / 80 = 100.
         EXPECT_EQ(s.life_bars, (std::vector<world::LifeBarEntry>{{80, 100, 0x0300, 26, 80}}));
       }},
      {"guilds of a player in view and ours", with(a_monster_and_a_player(), {guild_info(7, "Lions"), guild_info(8, "Wolves")}),
       {player_guilds(std::vector<PlayerGuildSpec>{{PLAYER, 7, true}, {OWN, 8, false}})},
       [](const ClientState& s, const auto&) {
         ASSERT_EQ(s.players.size(), 1u);
         // A player's guild is kept in the player's record and ours in the state itself. The flag
         // in the message becomes status 1 or 0. The setup sends both guilds' names first, since
         // the client asks the server for guilds it does not know.
         EXPECT_EQ(s.players[0].guild_number, 7u);
         EXPECT_EQ(s.players[0].guild_status, 1);
         EXPECT_EQ(s.guild_number, 8u);
         EXPECT_EQ(s.guild_status, 0);
         ASSERT_TRUE(s.guild_info.contains(7));
         EXPECT_EQ(s.guild_info.at(7).name, "Lions");
       }},
      {"leaving guilds: ours and a player's",
       with(a_monster_and_a_player(),
            {guild_info(7, "Lions"), player_guilds(std::vector<PlayerGuildSpec>{{PLAYER, 7, false}, {OWN, 7, true}})}),
       {guild_left(OWN), guild_left(PLAYER)},
       [](const ClientState& s, const auto&) {
         // Leaving is checked by the status alone; the row says nothing about the guild number
         // that remains.
         EXPECT_EQ(s.guild_status, world::NO_GUILD);
         ASSERT_EQ(s.players.size(), 1u);
         EXPECT_EQ(s.players[0].guild_status, world::NO_GUILD);
       }},
  };
  return cases;
}

// Plays each row in a session of its own, so nothing carries over from one row to the next.
void run(const std::vector<ViewCase>& cases) {
  for (const ViewCase& row : cases) {
    SCOPED_TRACE(row.name);
    const ViewOutcome outcome = play_view(row.setup, row.messages);
    EXPECT_TRUE(outcome.finished);
    // Needed before the check, which dereferences the own character. A failure here returns from
    // `run`, so the rows after it are not played.
    ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character);
    row.check(*outcome.snapshot, outcome.events);
  }
}

TEST(WorldView, OwnCharacterValues) { run(own_value_cases()); }
TEST(WorldView, CombatAndSkills) { run(combat_cases()); }
TEST(WorldView, ObjectsInView) { run(view_cases()); }

TEST(WorldView, TheEffectTimersCountWrapsAt16Bits) {
  const auto clock = std::make_shared<ManualClock>();
  const auto start = clock->now();  // the clock stands still, so the timer counts from here
  // The session gets the same clock that `start` was read from, which makes an exact comparison
  // possible. Kind 0 is the one that sets the timer; a row above shows that kind 1 does not.
  const ViewOutcome outcome = play_view({}, {effect_timer(0, 3000)}, {}, clock);
  EXPECT_TRUE(outcome.finished);
  ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character && outcome.snapshot->own_character->effect_until);
  // 24 × 3000 = 72000 units of 40 ms wraps to 6464 units: 258.56 s, not 2880 s.
  EXPECT_EQ(*outcome.snapshot->own_character->effect_until - start, 258560ms);
}

TEST(WorldView, UnknownGuildsAreAskedForOnce) {
  ScriptedServer server;
  auto steps = enter_world_steps();
  // Guild 9 comes twice in this one list and must still lead to a single request. The requests
  // follow in the order in which the guilds are first named, 9 and then 10.
  steps.push_back(send(player_guilds(std::vector<PlayerGuildSpec>{{PLAYER, 9, false}, {0x0201, 9, true}, {OWN, 10, false}})));
  steps.push_back(expect(guild_info_request(9)));
  steps.push_back(expect(guild_info_request(10)));
  // Only guild 9 is answered. The next list therefore names one guild that is known and one whose
  // request is still open, and neither may be asked for again.
  steps.push_back(send(guild_info(9, "Nine")));
  steps.push_back(send(player_guilds(std::vector<PlayerGuildSpec>{{0x0202, 9, false}, {0x0203, 10, false}})));
  steps.push_back(send(marker("lists sent")));
  steps.push_back(hold(100ms));
  server.script(steps);
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  // The marker is sent after the lists, so once it has arrived the client has handled them.
  EXPECT_TRUE(wait_marker(client, "lists sent"));
  EXPECT_TRUE(server.finished());
}

TEST(WorldView, OurCasterAreaSkillNamesTheMonstersAroundUs) {
  ScriptedServer server;
  auto steps = enter_world_steps();
  // Skill 9 reaches 6 tiles around the caster; an NPC and a far monster are left out.
  steps.push_back(send(monsters_in_view(std::vector<MonsterSpec>{
      {0x0101, SPIDER, 133, 130}, {0x0102, 226, 131, 130}, {0x0103, SPIDER, 150, 150}, {0x0104, SPIDER, 131, 131}})));
  // The targets come from the monsters in view, so these have to be sent before the cast.
  steps.push_back(send(area_skill_used(9, OWN, 130, 130, 0)));
  // 0x0104 is one tile away diagonally and 0x0101 three tiles, and they are expected in this
  // order, not in that of the records. 0x0103 is 20 tiles off on both axes.
  steps.push_back(expect(multi_hit(9, 130, 130, {0x0104, 0x0101})));
  // Skill 12 is not one the client names targets for.
  steps.push_back(send(area_skill_used(12, OWN, 130, 130, 0)));
  steps.push_back(send(marker("casts sent")));
  steps.push_back(hold(100ms));
  server.script(steps);
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  EXPECT_TRUE(wait_marker(client, "casts sent"));
  // Both casts raise their event. Naming targets is an addition for skill 9 and does not replace
  // it.
  EXPECT_EQ(client.events_of<ClientEvent::SkillCast>(),
            (std::vector<ClientEvent::SkillCast>{{OWN, 9, ClientEvent::TileTarget{130, 130, 0}},
                                                 {OWN, 12, ClientEvent::TileTarget{130, 130, 0}}}));
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test
