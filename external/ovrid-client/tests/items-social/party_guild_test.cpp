// The party and the guild: who may remove whom, invitations and join requests named by the
// player or the id, the guild master's check, and the two guild requests that wait for the
// server.

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/proto/msg/social_records.hpp"
#include "party_messages.hpp"
#include "party_requests.hpp"
#include "party_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using namespace script::party;
using client::ClientEvent;
using client::ClientState;
using client::GuildError;
using client::PartyError;
using social::SocialWorld;

// Taken from the default world start, so that guild lists naming this id are about our own
// character.
const ObjectId OWN_ID = WorldStart{}.own_id;
const proto::msg::GuildMark MARK{};

// Keeps order and repeated names, both of which matter: the order gives the leader and the index,
// and a name may occur twice.
std::vector<std::string> member_names(const ClientState& state) {
  std::vector<std::string> names;
  for (const auto& member : state.party) names.push_back(member.name);
  return names;
}

// The request for a guild's information that a list of player guilds sends for a new number.
Request guild_info_request() { return request("guild info request", proto::FrameKind::C1, 0x66); }

// Describes a party as the server lists it, what we try, and either the index that goes out or the
// refusal. Exactly one of the last two is set in each row.
struct RemovalCase {
  std::vector<std::string> party;
  std::optional<std::string> kicked;  // none: we leave
  std::optional<std::uint8_t> index;  // the index sent
  std::optional<PartyError::Kind> refusal;
};

// We are "Hero" and must be in the list at all; the leader is whoever stands first. Leaving sends
// our own position, 1 in Ann, Hero, Bea. Kicking needs position 0 and never finds our own name,
// not even when it is listed a second time.
TEST(PartyRemoval, LeaderRemovesOthersAndEveryMemberItself) {
  using enum PartyError::Kind;
  // With the name Ann at positions 1 and 2, index 1 is sent: the first match wins.
  const std::vector<RemovalCase> cases{
      {{}, std::nullopt, std::nullopt, NotInParty},
      {{}, "Ann", std::nullopt, NotInParty},
      {{"Ann", "Bea"}, std::nullopt, std::nullopt, NotInParty},
      {{"Ann", "Bea"}, "Ann", std::nullopt, NotInParty},
      {{"hero", "Ann"}, std::nullopt, std::nullopt, NotInParty},  // names compare exactly
      {{"Hero", "Ann", "Bea"}, std::nullopt, 0, std::nullopt},
      {{"Ann", "Hero", "Bea"}, std::nullopt, 1, std::nullopt},
      {{"Ann", "Hero", "Bea"}, "Bea", std::nullopt, NotLeader},
      {{"Hero", "Ann", "Bea"}, "Bea", 2, std::nullopt},
      {{"Hero", "Ann", "Bea"}, "Hero", std::nullopt, NoSuchMember},
      {{"Hero", "Ann"}, "Zed", std::nullopt, NoSuchMember},
      {{"Hero", "Ann", "Ann"}, "Ann", 1, std::nullopt},
      {{"Hero", "Ann", "Hero"}, "Hero", std::nullopt, NoSuchMember},
  };
  std::vector<Step> steps;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<MemberSpec> members;
    for (const std::string& name : cases[i].party) members.push_back({name});
    steps.push_back(send(party_list(members)));
    // Refused attempts have no step, so they must be settled without the server.
    if (cases[i].index) steps.push_back(expect(party_removal(*cases[i].index)));
    // Keeps the next party list back until this attempt is answered.
    steps.push_back(pause_until("case " + std::to_string(i)));
  }
  SocialWorld world{steps};
  auto& client = world.client();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const RemovalCase& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i) + (c.kicked ? ": kick " + *c.kicked : ": leave"));
    // The index is worked out from the list the client holds, so that list has to be the one of
    // this case first.
    world.wait_snapshot([&](const ClientState& s) { return member_names(s) == c.party; });
    const auto answer = c.kicked ? client.call(client->kick_party_member(*c.kicked)) : client.call(client->leave_party());
    if (c.refusal) {
      ASSERT_FALSE(answer);
      EXPECT_EQ(answer.error(), *c.refusal);
    } else {
      EXPECT_TRUE(answer);
    }
    world.server().resume("case " + std::to_string(i));
  }
  EXPECT_TRUE(world.server().finished());
}

// Positions are counted from 0: the health message sets Ann at 1 to 3 tenths, and its entry for
// position 7 points past the two members and is dropped. The second leaving message meets an empty
// party and changes nothing.
TEST(PartyList, HealthReachesKnownMembersOnlyAndLeavingEmptiesTheList) {
  SocialWorld world{{send(party_list({{"Hero", 100, 100}, {"Ann", 50, 100}})), send(party_health({{1, 3}, {7, 9}})),
                     pause_until("leave"), send(party_left()), send(party_left())}};
  const auto health = world.wait_snapshot([](const ClientState& s) { return s.party.size() == 2 && s.party[1].hp_tenths == 3; });
  // Hero's 100 of 100 gives 10 tenths and is not mentioned in the health message, so it stays.
  EXPECT_EQ(health->party[0].hp_tenths, 10);
  world.server().resume("leave");
  world.wait_snapshot([](const ClientState& s) { return s.party.empty(); });
  EXPECT_TRUE(world.server().finished());
}

// The first inviter, 0x0042, is not in view and is shown by its decimal id as "#66"; the second,
// 0x0100, is in view as Bob.
TEST(PartyInvite, NamesTheInviterOrItsIdAndTheAnswerUsesItUp) {
  SocialWorld world{{send(players_in_view({{0x0100, "Bob"}})), send(party_invite(0x0042)), pause_until("answer"),
                     expect(party_answer(true)), pause_until("again"), send(party_invite(0x0100)),
                     expect(party_request(0x0999)),
                     expect(party_list_request())}};
  auto& client = world.client();
  world.wait_snapshot([](const ClientState& s) { return s.party_inviter == "#66"; });
  world.server().resume("answer");
  // The script has one party answer. A second one must therefore fail with NoInvitation and send
  // nothing.
  social::expect_question_used_up(client, [&](bool accept) { return client->party_answer(accept); }, true,
                                  PartyError::NoInvitation);
  EXPECT_FALSE(client->build_snapshot()->party_inviter);

  world.server().resume("again");
  world.wait_snapshot([](const ClientState& s) { return s.party_inviter == "Bob"; });
  // The events keep both invitations in order, while the snapshot holds just the one still open.
  EXPECT_EQ(client.wait_events<ClientEvent::PartyInvited>(2),
            (std::vector<ClientEvent::PartyInvited>{{"#66"}, {"Bob"}}));
  // Whom we invite is the server's business.
  EXPECT_TRUE(client.call(client->party_request(0x0999)));
  EXPECT_TRUE(client.call(client->party_list()));
  EXPECT_TRUE(world.server().finished());
}

// Works like the party invitation, but the answer carries the asker's id back, so the id has to be
// kept even when the name is unknown.
TEST(GuildJoinAsked, NamesTheAskerOrItsIdAndTheAnswerUsesItUp) {
  SocialWorld world{{send(guild_join_asked(0x0042)), expect(guild_join_answer(true, 0x0042)),
                     expect(guild_members_request())}};
  auto& client = world.client();
  world.wait_snapshot([](const ClientState& s) { return s.guild_asker == "#66"; });
  EXPECT_EQ(client.wait_events<ClientEvent::GuildJoinAsked>(1), (std::vector<ClientEvent::GuildJoinAsked>{{"#66"}}));
  social::expect_question_used_up(client, [&](bool accept) { return client->guild_join_answer(accept); }, true,
                                  GuildError::NoJoinRequest);
  EXPECT_FALSE(client->build_snapshot()->guild_asker);
  // This must be the next message the server receives, which shows that the used-up answer was not
  // sent again.
  EXPECT_TRUE(client.call(client->guild_members()));
  EXPECT_TRUE(world.server().finished());
}

// Two players of guild 7 lead to a single information request, since it is sent per new guild
// number. The three refusals have no step in the script; the request to the master is the first
// join message the server sees.
TEST(GuildJoinRequest, OnlyAGuildsMasterIsAskedAndOnlyWhileWeHaveNoGuild) {
  constexpr ObjectId MASTER = 0x0101, MEMBER = 0x0102, LONER = 0x0103;
  SocialWorld world{{send(players_in_view({{MASTER, "Master"}, {MEMBER, "Member"}, {LONER, "Loner"}})),
                     send(player_guilds({{MASTER, 7, true}, {MEMBER, 7, false}})), expect(guild_info_request()),
                     expect(guild_join_request(MASTER)), send(guild_join_result(1)), send(guild_join_result(1)),
                     pause_until("joined"), send(player_guilds({{OWN_ID, 7, false}}))}};
  auto& client = world.client();
  // The refusals depend on the roles, so they have to be known first: 1 is the master's status, 0
  // the plain member's.
  world.wait_snapshot([](const ClientState& s) {
    return s.players.size() == 3 && s.players[0].guild_status == 1 && s.players[1].guild_status == 0;
  });
  // An unknown id gets its own error, while a member and a player without a guild get the same
  // one: neither can take anyone in.
  for (const auto& [player, refusal] : {std::pair{ObjectId{0x0777}, GuildError::NoSuchPlayer},
                                        std::pair{MEMBER, GuildError::NotGuildMaster},
                                        std::pair{LONER, GuildError::NotGuildMaster}}) {
    SCOPED_TRACE(player);
    const auto answer = client.call(client->guild_join_request(player));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), refusal);
  }
  EXPECT_TRUE(client.call(client->guild_join_request(MASTER)));

  // The answer names the master we asked, once.
  const auto results = client.wait_events<ClientEvent::GuildJoinResult>(2);
  const std::uint8_t kind = proto::msg::guild_join_answer_kind(1);
  // The first result uses up the remembered name, so the second, which follows no request, comes
  // with an empty one.
  EXPECT_EQ(results, (std::vector<ClientEvent::GuildJoinResult>{{"Master", kind, 1}, {"", kind, 1}}));

  // Our own entry is held back until the join results are in, because being in a guild blocks the
  // request tested before it.
  world.server().resume("joined");
  world.wait_snapshot([](const ClientState& s) { return s.guild_status == 0; });
  // The same call to the same master succeeded above; the one thing changed is our own guild.
  const auto in_guild = client.call(client->guild_join_request(MASTER));
  ASSERT_FALSE(in_guild);
  EXPECT_EQ(in_guild.error(), GuildError::InGuildAlready);
  const auto create = client.call(client->create_guild("Wolves", MARK));
  ASSERT_FALSE(create);
  EXPECT_EQ(create.error(), GuildError::InGuildAlready);
  EXPECT_TRUE(world.server().finished());
}

// The server's answers do not say which request they belong to, so each row pairs an answer with
// the request that is waiting for it.
struct GuildAnswerCase {
  std::string what;
  bool create = false;  // else accepting the master role
  ServerFrame answer;
  // True makes the server report our own guild before its answer.
  bool in_guild_by_then = false;
  std::optional<GuildError::Kind> refusal;
};

// The same frame means opposite things: guild_create_refused confirms the master role but refuses
// a creation. The end of a creation counts as a success only if we are in a guild by then; for the
// master role it is a refusal.
TEST(GuildRequests, MasterRoleAndCreationAreSettledByTheServersAnswer) {
  const std::vector<GuildAnswerCase> cases{
      {"master role, the answer that also refuses a creation", false, guild_create_refused(), false, std::nullopt},
      {"master role, the creation ended", false, guild_create_ended(), false, GuildError::Refused},
      {"creation refused", true, guild_create_refused(), false, GuildError::Refused},
      {"creation ended without a guild", true, guild_create_ended(), false, GuildError::Refused},
      {"creation ended in our guild", true, guild_create_ended(), true, std::nullopt},
  };
  // A new world for each row, since a guild gained in one would block the creation in the next.
  for (const GuildAnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Step> steps{expect(c.create ? create_guild("Wolves") : guild_master_answer(true))};
    if (c.in_guild_by_then) {
      // Has to come before the answer, because our membership is looked at when the answer
      // arrives.
      steps.push_back(send(player_guilds({{OWN_ID, 9, true}})));
      steps.push_back(expect(guild_info_request()));
    }
    steps.push_back(send(c.answer));
    SocialWorld world{steps};
    auto& client = world.client();
    const auto answer =
        c.create ? client.call(client->create_guild("Wolves", MARK)) : client.call(client->guild_master_answer(true));
    if (c.refusal) {
      ASSERT_FALSE(answer);
      EXPECT_EQ(answer.error(), *c.refusal);
    } else {
      EXPECT_TRUE(answer);
    }
    EXPECT_TRUE(world.server().finished());
  }
}

// Creation and accepting the master role share one waiting place, whichever of them came first.
// Declining waits for nothing, so it passes while the creation is pending and does not take over
// its answer.
TEST(GuildRequests, OneAtATimeButDecliningTheMasterRoleIsAlwaysSent) {
  SocialWorld world{{expect(create_guild("Wolves")), reached("asked"), expect(guild_master_answer(false)),
                     pause_until("answer"), send(guild_create_refused())}};
  auto& client = world.client();
  // On its own thread, because the call blocks until the server is told to answer.
  auto creating = std::async(std::launch::async, [&] { return client.call(client->create_guild("Wolves", MARK)); });
  ASSERT_TRUE(world.server().wait_reached("asked"));

  // Both calls finish before the loop body runs. Neither has a step, so the server's next message
  // is the declining one.
  for (const auto& busy : {client.call(client->guild_master_answer(true)), client.call(client->create_guild("Bears", MARK))}) {
    ASSERT_FALSE(busy);
    EXPECT_EQ(busy.error(), GuildError::RequestPending);
  }
  EXPECT_TRUE(client.call(client->guild_master_answer(false)));
  world.server().resume("answer");
  const auto created = creating.get();
  ASSERT_FALSE(created);
  // The late answer still reaches the creation, although another guild message was sent in
  // between.
  EXPECT_EQ(created.error(), GuildError::Refused);
  EXPECT_TRUE(world.server().finished());
}

// The server takes both requests and never answers. The second can be sent only because the
// timeout of the first released the shared waiting place; otherwise it would end in
// RequestPending.
TEST(GuildRequests, UnansweredRequestTimesOutAndFreesTheWay) {
  SocialWorld world{{expect(guild_master_answer(true)), expect(create_guild("Wolves"))}, WorldStart{}, test_timings()};
  auto& client = world.client();
  const auto master = world.answer_after_silence(client.start(client->guild_master_answer(true)));
  ASSERT_FALSE(master);
  EXPECT_EQ(master.error(), GuildError::NoAnswer);
  const auto create = world.answer_after_silence(client.start(client->create_guild("Wolves", MARK)));
  ASSERT_FALSE(create);
  EXPECT_EQ(create.error(), GuildError::NoAnswer);
  EXPECT_TRUE(world.server().finished());
}

// The second list names one member fewer. Were the lists merged, Ann would stay, the count would
// remain 2 and the wait would not be met.
TEST(GuildMembers, ListReplacesOurGuildRecord) {
  SocialWorld world{{send(guild_members("Wolves", {"Hero", "Ann"})), send(guild_members("Wolves", {"Hero"}))}};
  const auto snapshot = world.wait_snapshot([](const ClientState& s) { return s.guild && s.guild->members.size() == 1; });
  EXPECT_EQ(snapshot->guild->name, "Wolves");
  EXPECT_EQ(snapshot->guild->members[0].name, "Hero");
}

}  // namespace
}  // namespace ovrid_client::test
