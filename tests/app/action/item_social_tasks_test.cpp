// The one-call tasks and the three that do more: the self skill halts first, the item use keeps
// the item it was given, and an accepted guild join answer asks for the member list. A lost reply
// falls back on the error the client's state gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/action/action_fixture.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using namespace vocab;

namespace {

using test::ClientCommand;
using test::next_command;
namespace client = ovrid_client::client;
using client::AttackError;
using client::GuildError;
using ovrid_client::proto::msg::ItemRecord;

// Adds nothing to the shared fixture; the derived class gives these tests a suite name of their
// own.
class OneCallTasks : public test::ActionTasks {};

TEST_F(OneCallTasks, TheSelfSkillIsCastOnlyOnceTheCharacterStands) {
  publish(standing_at(0, 10, 10, true));
  start_action(UserAction::CastSelfSkill{});
  auto halt = expect_command<ClientCommand::Halt>();
  ASSERT_TRUE(halt);
  // The halt is still unanswered at this point, so a cast found here would have been sent without
  // waiting for it.
  EXPECT_FALSE(side.take_command());
  answer_halt(*halt);
  auto cast = expect_command<ClientCommand::CastSelfSkill>();
  ASSERT_TRUE(cast);
  EXPECT_EQ(side.halt_count->load(), 0u) << "the halt is not held over the cast";
  // The session refuses the cast after a successful halt, and the refusal must reach the outcome
  // unchanged.
  cast->reply.send(std::unexpected(AttackError{AttackError::NotEnoughMp}));
  const auto done = outcome<ActionOutcome::Skill>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, std::unexpected(AttackError{AttackError::NotEnoughMp}));
}

TEST_F(OneCallTasks, ASelfSkillAfterTheStopSendsNoCast) {
  // The stop comes before the action, so no halt is answered here. The task must still post one
  // outcome, with the same error type that a refused cast uses.
  side.stop();
  start_action(UserAction::CastSelfSkill{});
  const auto done = outcome<ActionOutcome::Skill>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, std::unexpected(AttackError{AttackError::ClientStopped}));
}

TEST_F(OneCallTasks, BuffsAndSummonsGoAtOnceWithoutAHalt) {
  // This is the same state as in the self skill test, yet the first command expected is the buff
  // itself and not a halt.
  publish(standing_at(0, 10, 10, true));
  // The action lists the player first and the skill second, as the two checks on the command show.
  start_action(UserAction::CastBuff{0x1234, 16});
  auto buff = expect_command<ClientCommand::CastBuff>();
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->skill, 16);
  EXPECT_EQ(buff->player, 0x1234);
  buff->reply.send({});
  ASSERT_TRUE(outcome<ActionOutcome::Skill>());

  start_action(UserAction::Summon{32});
  auto summon = expect_command<ClientCommand::Summon>();
  ASSERT_TRUE(summon);
  EXPECT_EQ(summon->skill, 32);
  summon->reply.send({});
  ASSERT_TRUE(outcome<ActionOutcome::Skill>());
}

TEST_F(OneCallTasks, AnItemUseCarriesTheItemOfTheAction) {
  // The reply to a use is one number and the command is checked only for its slot. The full record
  // can therefore reach the outcome only from the action, and that is what the last comparison
  // proves.
  const ItemRecord potion{.slot = 20, .group = 14, .index = 3, .durability = 1};
  start_action(UserAction::UseItem{20, potion});
  auto use = expect_command<ClientCommand::UseItem>();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->slot, 20);
  use->reply.send(std::uint8_t{0});  // used up
  const auto done = outcome<ActionOutcome::UseItem>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, std::uint8_t{0});
  EXPECT_EQ(done->item, potion);
}

// The mix task maps the answer the session names, never the box's length: a box of one resent
// after a failure is a failure.
TEST_F(OneCallTasks, AMixIsMadeOnlyWhenTheSessionSaysSo) {
  const ItemRecord made{.group = 12, .index = 15};
  const ItemRecord jewel{.slot = 1, .group = 14, .index = 14};
  // Box contents of different lengths make the point: a resent box with one item has as many items
  // as a made mix, yet it has to come out as Failed.
  const client::ItemList two{{.slot = 0, .group = 14, .index = 13}, jewel};
  using Answer = std::expected<client::MixAnswer, client::NpcError>;
  // The answer is what the session sends; the result is what the task must post for it. Made keeps
  // its item, BoxResent turns into Failed with the same items, an empty box stays an empty Failed,
  // and an error passes through.
  const struct {
    std::string what;
    Answer answer;
    outcome::Result<outcome::MixResult, client::NpcError> result;
  } cases[] = {
      {"made", client::MixAnswer{client::MixAnswer::Made{made}}, outcome::MixResult{outcome::MixResult::Made{made}}},
      {"box of one resent", client::MixAnswer{client::MixAnswer::BoxResent{{jewel}}},
       outcome::MixResult{outcome::MixResult::Failed{{jewel}}}},
      {"box of two resent", client::MixAnswer{client::MixAnswer::BoxResent{two}},
       outcome::MixResult{outcome::MixResult::Failed{two}}},
      {"empty box resent", client::MixAnswer{client::MixAnswer::BoxResent{}},
       outcome::MixResult{outcome::MixResult::Failed{}}},
      {"refused", std::unexpected(client::NpcError{client::NpcError::Refused}),
       std::unexpected(client::NpcError{client::NpcError::Refused})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start_action(UserAction::ChaosMix{1});
    auto mix = expect_command<ClientCommand::ChaosMix>();
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->mix_kind, 1);
    mix->reply.send(c.answer);
    const auto done = outcome<ActionOutcome::ChaosMix>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, c.result);

    // Reviving a pet gets the same answers and must map them the same way, so each row is run
    // through both tasks.
    start_action(UserAction::RevivePet{2});
    auto revive = expect_command<ClientCommand::RevivePet>();
    ASSERT_TRUE(revive);
    revive->reply.send(c.answer);
    const auto revived = outcome<ActionOutcome::RevivePet>();
    ASSERT_TRUE(revived);
    EXPECT_EQ(revived->result, c.result);
  }
}

TEST_F(OneCallTasks, AGuildJoinAnswerAsksForTheMembersOnlyAfterAnAcceptedSuccess) {
  // The answer replies to the join command. The outcome has two uses: it is the reply to the
  // member request, when one is due, and the result expected at the end.
  struct Case {
    std::string what;
    bool accept = false;
    std::expected<void, GuildError> answer;
    bool asks_members = false;
    std::expected<void, GuildError> outcome;
  };
  // std::unexpect builds the error in place from its kind, which keeps the rows below short.
  const auto error = [](GuildError::Kind kind) { return std::expected<void, GuildError>{std::unexpect, kind}; };
  // The member list is asked for only when both conditions hold: we accepted and the answer
  // succeeded. The first row succeeds without accepting, the second accepts without succeeding,
  // and the last two then take their result from the member list.
  const std::vector<Case> cases{
      {"refused by us", false, {}, false, {}},
      {"accepted, answer failed", true, error(GuildError::NoJoinRequest), false, error(GuildError::NoJoinRequest)},
      {"accepted, member list failed", true, {}, true, error(GuildError::NoAnswer)},
      {"accepted, member list came", true, {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_action(UserAction::GuildJoinAnswer{c.accept});
    auto answer = expect_command<ClientCommand::GuildJoinAnswer>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->accept, c.accept);
    answer->reply.send(c.answer);
    // In the rows without a member request the task has to finish on the join answer alone, so
    // nothing else is answered for it.
    if (c.asks_members) {
      auto members = expect_command<ClientCommand::GuildMembers>();
      ASSERT_TRUE(members);
      members->reply.send(c.outcome);
    }
    const auto done = outcome<ActionOutcome::GuildJoin>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, c.outcome);
    EXPECT_TRUE(nothing_more_sent());
  }
}

TEST_F(OneCallTasks, ReadLetterAndMasterAnswerCarryWhatTheyAsked) {
  start_action(UserAction::ReadLetter{7});
  auto read = expect_command<ClientCommand::ReadLetter>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->letter, 7);
  read->reply.send(std::unexpected(client::FriendError{client::FriendError::NoSuchLetter}));
  const auto letter = outcome<ActionOutcome::ReadLetter>();
  ASSERT_TRUE(letter);
  // The refusal carries no letter number, so the 7 must have been kept from the action. The screen
  // can then tell which letter failed.
  EXPECT_EQ(letter->letter, 7);
  EXPECT_EQ(letter->result, std::unexpected(client::FriendError{client::FriendError::NoSuchLetter}));

  start_action(UserAction::GuildMasterAnswer{true});
  auto master = expect_command<ClientCommand::GuildMasterAnswer>();
  ASSERT_TRUE(master);
  EXPECT_TRUE(master->accept);
  master->reply.send({});
  const auto answered = outcome<ActionOutcome::GuildMasterAnswer>();
  ASSERT_TRUE(answered);
  // The session's reply is an empty success, so this value can only come from the action.
  EXPECT_TRUE(answered->answer);
}

// The handle refuses a bad text unsent; the task does not check again.
TEST_F(OneCallTasks, TextRefusalsComeFromTheHandleAndSendNothing) {
  start_action(UserAction::SendLetter{"", "标题", "正文"});
  // No command is answered before this outcome is awaited: the refusal has to arrive with the
  // session side idle.
  const auto letter = outcome<ActionOutcome::SendLetter>();
  ASSERT_TRUE(letter);
  ASSERT_FALSE(letter->result);
  EXPECT_EQ(letter->result.error(), client::FriendError::BadText);
  start_action(UserAction::CreateGuild{"五个汉字名", {}});
  const auto guild = outcome<ActionOutcome::CreateGuild>();
  ASSERT_TRUE(guild);
  ASSERT_FALSE(guild->result);
  EXPECT_EQ(guild->result.error(), GuildError::BadName);
  EXPECT_TRUE(nothing_more_sent());
}

// A reply dropped unanswered: not in the world while the client runs, stopped once it has.
TEST_F(OneCallTasks, ALostReplyFallsBackOnTheClientsState) {
  publish(standing_at(0, 10, 10));
  start_action(UserAction::Buy{4});
  auto buy = expect_command<ClientCommand::Buy>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->shop_slot, 4);
  // Destroying the command destroys the reply inside it unsent, which is how the task learns that
  // no answer will come.
  buy.reset();
  auto bought = outcome<ActionOutcome::Buy>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->result, std::unexpected(client::NpcError{client::NpcError::NotInWorld}));

  start_action(UserAction::TradeZen{500});
  // The command is only held and dropped, so its type is not looked at.
  auto zen = next_command(side);
  ASSERT_TRUE(zen);
  // The stopped status must be published before the command is dropped. The task picks its error
  // from the state when the reply is lost, so the other order could give NotInWorld, as for the
  // purchase above.
  side.publish(client::ClientStatus::Stopped{});
  zen.reset();
  const auto traded = outcome<ActionOutcome::Trade>();
  ASSERT_TRUE(traded);
  EXPECT_EQ(traded->result, std::unexpected(client::TradeError{client::TradeError::ClientStopped}));
}

// Several at once: each posts its own outcome, in the order the answers come.
TEST_F(OneCallTasks, TradeRequestsInFlightTogetherEachPostOne) {
  start_action(UserAction::TradeRequest{9});
  start_action(UserAction::TradeOk{false});
  start_action(UserAction::TradeCancel{});
  // The three run side by side, so they may be queued in any order.
  std::vector<ClientCommand> queued;
  // All three commands are collected and kept before one is answered. Letting one go early would
  // drop its reply and end its task with the fallback error.
  for (int i = 0; i < 3; ++i) {
    auto command = next_command(side);
    ASSERT_TRUE(command);
    queued.push_back(std::move(*command));
  }
  // The type_identity argument lets the lambda deduce which command to look for. It returns a
  // pointer into the vector, so the vector must not grow while the pointers are in use.
  const auto find = [&]<class C>(std::type_identity<C>) -> C* {
    for (ClientCommand& command : queued) {
      if (auto* wanted = command.get_if<C>()) return wanted;
    }
    return nullptr;
  };
  auto* ok = find(std::type_identity<ClientCommand::TradeOk>{});
  auto* request = find(std::type_identity<ClientCommand::TradeRequest>{});
  auto* cancel = find(std::type_identity<ClientCommand::TradeCancel>{});
  ASSERT_TRUE(ok && request && cancel);
  EXPECT_FALSE(ok->confirm);
  // Only this request is answered so far, so the first outcome must be its error, even though it
  // was not the first one started.
  ok->reply.send(std::unexpected(client::TradeError{client::TradeError::NoTradeOpen}));
  auto first = outcome<ActionOutcome::Trade>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->result, std::unexpected(client::TradeError{client::TradeError::NoTradeOpen}));
  request->reply.send({});
  cancel->reply.send({});
  // Both remaining answers are plain successes, so their order cannot be told apart and only their
  // number is checked. The empty receiver afterwards proves that no fourth outcome was posted.
  EXPECT_TRUE(outcome<ActionOutcome::Trade>());
  EXPECT_TRUE(outcome<ActionOutcome::Trade>());
  EXPECT_FALSE(receiver.try_receive());
}

}  // namespace
}  // namespace ovrid_gui::app
