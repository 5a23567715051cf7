// The replies to friend, letter, party, pet, trade and guild requests: one table per handler,
// outcome to log lines and the letter pane and guild dialog it changes.

#include <gtest/gtest.h>

#include "app/replies/replies.hpp"
#include "world/gui_fixture.hpp"

namespace ovrid_gui::app {

using world::GuiState;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using test::Effect;
using test::gold;
using test::line;
using test::nothing;
using test::red;

// For tests that follow a dialog or a log over several replies to the same GuiState.
class SocialReplies : public test::WithGui {};

// The row keeps the whole error rather than its kind, because a bad text and an unsent letter
// carry a reason inside.
struct MailRow {
  const char* name;
  client::FriendError error;
  Effect expected;
};

// An unsent letter is worded by its refusal, and a refusal code without a name, 9 here, falls back
// to the general sending failure. Too little money reads the same whether it comes as the error
// itself or as a refusal.
TEST(MailReply, EveryFriendErrorAndLetterRefusal) {
  using E = client::FriendError;
  using R = client::LetterRefusal;
  const std::vector<MailRow> rows{
      {"no request", E::NoFriendRequest, line(red("没有好友邀请"))},
      {"bad text", E::bad_text(ovrid_client::proto::TextError::Empty), line(red("名称或内容不对"))},
      {"zen", E::NotEnoughZen, line(red("金额不足"))},
      {"no letter", E::NoSuchLetter, line(red("这封邮件已经不在了"))},
      {"pending", E::RequestPending, line(red("上一个请求还没有回应"))},
      {"send failed", E::not_sent(R::Failed), line(red("邮件发送失败. 请重新发送."))},
      {"other refusal", E::not_sent(R::other(9)), line(red("邮件发送失败. 请重新发送."))},
      {"inbox full", E::not_sent(R::InboxFull), line(red("收件人信箱已满.无法发送"))},
      {"no character", E::not_sent(R::NoSuchCharacter), line(red("收件人信箱不存在"))},
      {"to self", E::not_sent(R::ToSelf), line(red("不能给自己发邮件"))},
      {"level", E::not_sent(R::LevelTooLow), line(red("对方等级 6 级以上才可以使用"))},
      {"refusal zen", E::not_sent(R::NotEnoughZen), line(red("金额不足"))},
      {"failed", E::Failed, line(red("操作失败"))},
      {"no answer", E::NoAnswer, line(red("没有回应"))},
      {"not in world", E::NotInWorld, nothing()},
      {"stopped", E::ClientStopped, nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const MailRow& row) {
    reply::handle(gui, outcome::Friend{std::unexpected(row.error)});
  });
}

TEST_F(SocialReplies, ALetterTextReachesOnlyTheLetterBeingRead) {
  using E = client::FriendError;
  using friends::FriendsDialog;
  using friends::ReadLetter;
  // Letter 4 is open and its text has not arrived yet. The number in each reply is matched against
  // it: the text of 3 is dropped, the text of 4 fills the pane.
  gui.social.letter_view = ReadLetter{std::nullopt, 4};
  reply::handle(gui, outcome::ReadLetter{std::string("别的信"), 3});
  EXPECT_EQ(gui.social.letter_view, FriendsDialog{(ReadLetter{std::nullopt, 4})});
  reply::handle(gui, outcome::ReadLetter{std::string("你好"), 4});
  EXPECT_EQ(gui.social.letter_view, FriendsDialog{(ReadLetter{"你好", 4})});
  // A failure for another letter is still logged but leaves the pane open; only the failure for
  // letter 4 closes it. That is why the same line is expected twice.
  reply::handle(gui, outcome::ReadLetter{std::unexpected(E(E::NoSuchLetter)), 5});
  EXPECT_TRUE(gui.social.letter_view);
  reply::handle(gui, outcome::ReadLetter{std::unexpected(E(E::NoSuchLetter)), 4});
  EXPECT_FALSE(gui.social.letter_view);
  EXPECT_EQ(take_effect(), (Effect{{red("这封邮件已经不在了"), red("这封邮件已经不在了")}, {}}));
}

TEST_F(SocialReplies, ASentLetterClosesTheComposerAFailedOneKeepsIt) {
  using E = client::FriendError;
  using friends::WriteLetter;
  // The last flag starts out true and the failed reply must reset it while leaving the written
  // text untouched, so that nothing typed is lost.
  gui.social.letter_view = WriteLetter{"Bors", "题目", "内容", false, true};
  reply::handle(gui, outcome::SendLetter{std::unexpected(E::not_sent(client::LetterRefusal::InboxFull))});
  EXPECT_EQ(gui.social.letter_view, friends::FriendsDialog{(WriteLetter{"Bors", "题目", "内容", false, false})});
  EXPECT_EQ(take_effect(), line(red("收件人信箱已满.无法发送")));
  reply::handle(gui, outcome::SendLetter{{}});
  EXPECT_FALSE(gui.social.letter_view);
  EXPECT_EQ(take_effect(), line(gold("邮件已发送. (1000金 消耗)")));

  // Deleting has its own text for Failed, in place of the general "操作失败" of the table above, while
  // a missing answer keeps the shared one.
  reply::handle(gui, outcome::DeleteLetter{{}});
  reply::handle(gui, outcome::DeleteLetter{std::unexpected(E(E::Failed))});
  reply::handle(gui, outcome::DeleteLetter{std::unexpected(E(E::NoAnswer))});
  EXPECT_EQ(take_effect(), (Effect{{gold("邮件已删除"), red("邮件删除失败"), red("没有回应")}, {}}));
}

TEST_F(SocialReplies, PartyPetAndTradeRefusals) {
  using P = client::PartyError;
  // Six errors give four lines: leaving the world and a stopped client say nothing. The pet and
  // trade lists below end with the same two quiet errors.
  for (auto kind : {P::NotInParty, P::NotLeader, P::NoSuchMember, P::NoInvitation, P::NotInWorld, P::ClientStopped}) {
    reply::handle(gui, outcome::Party{std::unexpected(kind)});
  }
  EXPECT_EQ(take_effect(), (Effect{{red("没有加入队伍"), red("只有队长可以请人出队"), red("队伍里没有这个人"),
                                    red("没有组队邀请")},
                                   {}}));
  using Pet = client::PetError;
  for (auto kind : {Pet::NoMerle, Pet::NoMerleTarget, Pet::NotInWorld, Pet::ClientStopped}) {
    reply::handle(gui, outcome::PetCommand{std::unexpected(kind)});
  }
  EXPECT_EQ(take_effect(), (Effect{{red("没有佩带宠物。"), red("请选择伯劳攻击的怪物")}, {}}));
  using T = client::TradeError;
  for (auto kind : {T::Dead, T::NoSuchPlayer, T::TradePending, T::NoTradeOpen, T::NotEnoughZen, T::NoAnswer,
                    T::NotInWorld, T::ClientStopped}) {
    reply::handle(gui, outcome::Trade{std::unexpected(T(kind))});
  }
  // A successful trade request adds no line, so the six lines expected below all come from the
  // errors.
  reply::handle(gui, outcome::Trade{{}});
  EXPECT_EQ(take_effect(), (Effect{{red("已经死了，不能交易"), red("对方不在附近"), red("上一个交易请求还没有回应"),
                                    red("交易已经结束"), red("金币不够"), red("放入金币没有回应")},
                                   {}}));
}

// The text is the same for the three handlers that the test runs on each row.
struct GuildRow {
  client::GuildError error;
  const char* text;  // none: no line
};

TEST(GuildReply, TheThreeHandlersShareTheGuildTexts) {
  using E = client::GuildError;
  const std::vector<GuildRow> rows{
      {E::NoSuchPlayer, "对方不在附近"},     {E::NotGuildMaster, "对方不是战盟盟主"},
      {E::InGuildAlready, "你已在战盟里"},   {E::NoJoinRequest, "入盟申请已经不在了"},
      {E::bad_name(ovrid_client::data::GuildNameError::Empty), "战盟名称不对"},
      {E::RequestPending, "上一个请求还没有回应"}, {E::NoAnswer, "战盟使者没有回应"},
      {E::NotInWorld, nullptr},             {E::Refused, nullptr},
      {E::ClientStopped, nullptr},
  };
  // Each error goes through joining, creating and the guild master's answer in turn, with the log
  // emptied between them so that each handler has to produce the line itself.
  for (const GuildRow& row : rows) {
    const Effect expected = row.text ? line(red(row.text)) : nothing();
    auto side = ovrid_client::test::make_session_side();
    GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    reply::handle(gui, outcome::GuildJoin{std::unexpected(row.error)});
    EXPECT_EQ(test::effect_of(gui), expected);
    gui.log = {};
    reply::handle(gui, outcome::CreateGuild{std::unexpected(row.error)});
    EXPECT_EQ(test::effect_of(gui), expected);
    gui.log = {};
    // The first two handlers run without a dialog; the master's answer needs one waiting to show
    // whether it closes it.
    gui.social.guild_form = guild::AwaitingForm{5};
    reply::handle(gui, outcome::GuildMasterAnswer{std::unexpected(row.error), true});
    EXPECT_EQ(test::effect_of(gui), expected);
    // Not the same as having no text: a refusal logs nothing either, but it does close the waiting
    // dialog. Only leaving the world and a stopped client keep it.
    const bool quiet = row.error == E::NotInWorld || row.error == E::ClientStopped;
    EXPECT_EQ(gui.social.guild_form.has_value(), quiet);
  }
}

TEST_F(SocialReplies, AYesToTheGuildMasterOpensTheCreationFormAtHisNpc) {
  // No dialog is open at this point, and a late yes must not open one.
  reply::handle(gui, outcome::GuildMasterAnswer{{}, true});
  EXPECT_FALSE(gui.social.guild_form) << "a dialog closed meanwhile stays closed";
  gui.social.guild_form = guild::MasterPrompt{5};
  // An answer of no leaves the prompt as it was, with its npc.
  reply::handle(gui, outcome::GuildMasterAnswer{{}, false});
  EXPECT_EQ(gui.social.guild_form, guild::GuildDialog{guild::MasterPrompt{5}});
  gui.social.guild_form = guild::AwaitingForm{5};
  reply::handle(gui, outcome::GuildMasterAnswer{{}, true});
  // The expected form is a default one with only the npc set, taken over from the waiting dialog.
  // The two checks after the comparison fix the defaults themselves, which comparing two default
  // forms would not reveal.
  guild::GuildCreateForm fresh;
  fresh.npc = 5;
  EXPECT_EQ(gui.social.guild_form, guild::GuildDialog{fresh});
  EXPECT_EQ(fresh.brush, 4) << "red";
  EXPECT_TRUE(fresh.focus_request);
}

// The refusal is shown in the form and not in the log, so the same error that closes the master's
// dialog keeps this one open for another name.
TEST_F(SocialReplies, ARefusedCreationMarksTheOpenFormAndLogsNothing) {
  using E = client::GuildError;
  guild::GuildCreateForm form;
  form.name = "龙";
  form.creating = true;
  form.npc = 5;
  gui.social.guild_form = form;
  reply::handle(gui, outcome::CreateGuild{std::unexpected(E(E::Refused))});
  // Refers into the open form, so it is read only before the later replies, the last of which
  // removes the form.
  const auto& shown = std::get<guild::GuildCreateForm>(*gui.social.guild_form);
  EXPECT_FALSE(shown.creating);
  EXPECT_TRUE(shown.failed);
  EXPECT_EQ(take_effect(), nothing());
  reply::handle(gui, outcome::CreateGuild{std::unexpected(E(E::NoAnswer))});
  EXPECT_TRUE(gui.social.guild_form) << "the form stays for another try";
  EXPECT_EQ(take_effect(), line(red("战盟使者没有回应")));
  // Success is the only reply here that closes the form.
  reply::handle(gui, outcome::CreateGuild{{}});
  EXPECT_FALSE(gui.social.guild_form);
  EXPECT_EQ(take_effect(), line(gold("战盟创建成功")));
}

}  // namespace
}  // namespace ovrid_gui::app
