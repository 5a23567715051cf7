// The replies to walking, teleporting, hunting, chat, NPC windows and talks and the event entries:
// one table per handler, outcome to log lines, sounds and the state it changes.

#include <gtest/gtest.h>

#include "app/replies/replies.hpp"
#include "world/gui_fixture.hpp"

namespace ovrid_gui::app {

using npc::EventEntryAnswer;
using world::GuiState;
using npc::OpenNpcWindow;
using panels::PanelFlags;
using feedback::LOG_WHISPER_PINK;
using ovrid_client::ObjectId;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using test::Effect;
using test::gold;
using test::line;
using test::nothing;
using test::red;
using ovrid_client::region::TilePos;

// The fixture keeps one gui for the whole test, so state left by one reply is seen by the next.
class WorldReplies : public test::WithGui {};

// Whether the marker survives has its own column because Effect covers log lines and sounds but
// not view state.
struct WalkRow {
  const char* name;
  WalkToResult result;
  bool marker_stays;
  Effect expected;
};

// Two results leave the marker shown: arrival on the marker's own tile, and Superseded, where a
// newer walk has taken over. The other rows hide it, whether or not they log a line.
TEST(WalkReply, ClearsTheMarkerUnlessANewerWalkOwnsIt) {
  const auto failed = [](client::WalkError error) { return WalkToResult{WalkToResult::Failed{error}}; };
  // Blocked carries 3, 4 and 5 but logs the same line as NoSteps, while no_terrain(7) puts its 7
  // into the text.
  const std::vector<WalkRow> rows{
      {"arrived on the marker", {WalkToResult::Arrived{TilePos(0, 10, 20)}}, true, nothing()},
      {"arrived elsewhere", {WalkToResult::Arrived{TilePos(0, 11, 20)}}, false, nothing()},
      {"no path", {WalkToResult::NoPath{}}, false, nothing()},
      {"no steps", failed(client::WalkError::NoSteps), false, line(red("那条路走不通"))},
      {"blocked", failed(client::WalkError::blocked(3, 4, 5)), false, line(red("那条路走不通"))},
      {"no terrain", failed(client::WalkError::no_terrain(7)), false, line(red("没有地图 7 的地形数据，不能寻路"))},
      {"interrupted", failed(client::WalkError::interrupted(client::WalkInterruption::Relocated)), false, nothing()},
      {"superseded", failed(client::WalkError::Superseded), true, nothing()},
      {"dead", failed(client::WalkError::Dead), false, line(red("已经死了，不能移动"))},
      {"held in place", failed(client::WalkError::HeldInPlace), false, nothing()},
      {"client stopped", failed(client::WalkError::ClientStopped), false, nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const WalkRow& row) {
    // The marker is shown at 10, 20 before each reply. Arriving at 10, 20 matches it and leaves it
    // shown, while 11, 20 differs in one coordinate and hides it.
    gui.view.walk_marker = {true, 10, 20};
    view::walk_reply(gui.view, gui.log, row.result);
    EXPECT_EQ(gui.view.walk_marker.shown, row.marker_stays) << row.name;
  });
}

struct TeleportRow {
  const char* name;
  // Holds a value only on success, so has_value() also serves as the expected skip_welcome flag
  // after the reply.
  outcome::Result<void, client::TeleportError> result;
  Effect expected;
};

// Success keeps skip_welcome set and each listed error clears it, even the three errors that log
// nothing. A silent error therefore still changes state.
TEST(TeleportReply, AnErrorClearsTheSkipWelcomeFlagFirst) {
  using E = client::TeleportError;
  const auto error = [](E::Kind kind) { return std::unexpected(E(kind)); };
  const std::vector<TeleportRow> rows{
      {"success", {}, nothing()},
      {"dead", error(E::Dead), line(red("已经死了，不能使用瞬间移动"))},
      {"not learned", error(E::NotLearned), line(red("还没有学会瞬间移动"))},
      {"mana", error(E::NotEnoughMp), line(red("魔法值不足"))},
      {"too far", error(E::TooFar), line(red("太远了：瞬间移动最远 8 格"))},
      {"not standable", error(E::NotStandable), line(red("那里不能站立"))},
      {"move pending", error(E::MovePending), line(red("正在移动中"))},
      {"not landed", error(E::NotLanded), line(red("瞬间移动没有回应"))},
      {"safe zone", error(E::InSafeZone), nothing()},
      {"not in world", error(E::NotInWorld), nothing()},
      {"client stopped", error(E::ClientStopped), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const TeleportRow& row) {
    // Set before the reply, since a cleared flag could not otherwise be told from one that was
    // never set.
    gui.stay.skip_welcome = true;
    reply::handle(gui, outcome::Teleport{row.result});
    EXPECT_EQ(gui.stay.skip_welcome, row.result.has_value()) << row.name;
  });
}

// The calls build on each other within one stay, so their order matters: the second call with
// reason 0 is quiet only because the first has already given the hint.
TEST_F(WorldReplies, HuntEndsWithItsReasonsHintOncePerStay) {
  // The second value is the reason. The third is the number of kills where the message reports
  // one, and the fourth is the action name that some messages quote.
  reply::handle(gui, outcome::HuntEnded{0, 0, 0, ""});
  reply::handle(gui, outcome::HuntEnded{0, 0, 0, ""});
  // One line for two replies. take_effect also has to empty what it returns, because the next
  // check expects the new line alone.
  EXPECT_EQ(take_effect(), line(gold("自动攻击结束：左键走动继续")));
  reply::handle(gui, outcome::HuntEnded{0, 2, 5, ""});
  EXPECT_EQ(take_effect(), line(gold("附近没有怪物了，自动攻击停止：击杀了 5 只")));
  // Reason 2 speaks again although it was just reported, so the limit of one hint does not hold
  // for it. With zero kills the count is left out: 5 gives "击杀了 5 只", 0 gives just the reason.
  reply::handle(gui, outcome::HuntEnded{0, 2, 0, ""});
  EXPECT_EQ(take_effect(), line(gold("附近没有怪物了，自动攻击停止"))) << "no kill, still the reason";
  // Neither line for reason 7 reports kills. Both quote the fourth value as the action that
  // failed, and the two calls, which differ in their third and fourth values, get different
  // explanations in the order they were handled.
  reply::handle(gui, outcome::HuntEnded{0, 7, 0, "射箭"});
  reply::handle(gui, outcome::HuntEnded{0, 7, 2, "火球"});
  EXPECT_EQ(take_effect(), (Effect{{red("无法射箭：没有装备弓或弩"), red("无法火球：左手没有装备弩箭")}, {}}));
  // These six reasons stay silent even with 3 as the third value and an action name. The check
  // comes after the loop, so a failure shows the stray line but not which reason wrote it.
  for (std::uint8_t reason : {1, 3, 4, 5, 6, 8}) reply::handle(gui, outcome::HuntEnded{0, reason, 3, "火球"});
  EXPECT_EQ(take_effect(), nothing());
}

struct ChatRow {
  const char* name;
  // The table holds failures alone, so a row stores the bare error and the loop wraps it in
  // std::unexpected.
  client::ChatError error;
  Effect expected;
};

// Unlike the teleport, NPC window and talk tables, this one expects a line when the player is not
// in the world: the player has to learn that the typed text was not sent. The last three rows are
// the silent ones.
TEST(ChatReply, RefusalsAndTheOwnWhisper) {
  using E = client::ChatError;
  // The length given to too_long reaches the text: 75 is reported beside the limit of 59 bytes.
  const std::vector<ChatRow> rows{
      {"not in world", E::NotInWorld, line(red("不在游戏中，没有发出"))},
      {"too long", E::too_long(75), line(red("太长了：75 字节，最多 59"))},
      {"not gbk", E::NotGbk, line(red("含有无法发送的字符"))},
      {"whisper name", E::BadWhisperName, line(red("私聊对象的名字不对"))},
      {"stopped", E::ClientStopped, line(red("连接已停止"))},
      {"nothing to say", E::NothingToSay, nothing()},
      {"server command", E::LooksLikeCommand, nothing()},
      {"slash command", E::CommandWithoutSlash, nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const ChatRow& row) { reply::handle(gui, outcome::Say{std::unexpected(row.error)}); });

  // A plain TEST has no fixture gui, so one is built here. The side is declared first and
  // therefore outlives the gui made from its client.
  auto side = ovrid_client::test::make_session_side();
  GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
  // The percent signs must come out unchanged, which shows that chat text is never taken as a
  // format string. The empty result means the whisper was sent.
  reply::handle(gui, outcome::Whisper{{}, "Bors", "%s%n hi"});
  EXPECT_EQ(test::effect_of(gui), line({"[私聊] 对 Bors：%s%n hi", LOG_WHISPER_PINK}));
}

struct NpcOpenRow {
  const char* name;
  NpcKind kind;
  NpcOpenResult result;
  Effect expected;
};

// Every row is an opening that failed, so none may leave a window behind; a successful opening has
// its own test below.
TEST(NpcWindowReply, OpensTheWindowOrNamesTheRefusal) {
  using E = client::NpcError;
  const NpcKind restore{NpcKind::Harmony{HarmonyKind::Restore}};
  const NpcKind shop{NpcKind::Shop{}};
  const auto refused = [](E::Kind kind) { return NpcOpenResult{NpcOpenResult::Refused{kind}}; };
  // The text depends on the error and on the NPC kind. NotAnNpc, Refused and NothingInShopSlot
  // share the prefix "打不开" followed by the kind's name, while RequestPending names no kind at all.
  const std::vector<NpcOpenRow> rows{
      {"not reached", shop, {NpcOpenResult::NotReached{}}, nothing()},
      {"dead", restore, refused(E::Dead), line(red("已经死了，不能打开还原所"))},
      {"no such npc", restore, refused(E::NoSuchNpc), line(red("科尔文不在附近"))},
      {"too far", shop, refused(E::TooFar), line(red("离商人太远了"))},
      {"pending", shop, refused(E::RequestPending), line(red("上一个请求还没有回应"))},
      {"no answer", {NpcKind::Trainer{}}, refused(E::NoAnswer), line(red("驯兽师没有回应"))},
      {"not an npc", {NpcKind::Warehouse{}}, refused(E::NotAnNpc), line(red("打不开仓库"))},
      {"refused", {NpcKind::ChaosMachine{}}, refused(E::Refused), line(red("打不开合成"))},
      {"nothing in slot", shop, refused(E::NothingInShopSlot), line(red("打不开商店"))},
      {"not in world", shop, refused(E::NotInWorld), nothing()},
      {"stopped", shop, refused(E::ClientStopped), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const NpcOpenRow& row) {
    // The 9 is the NPC's id, which would be stored with the window had it opened.
    reply::handle(gui, outcome::NpcWindow{row.result, 9, row.kind});
    EXPECT_FALSE(gui.npc_window) << row.name;
  });
}

TEST_F(WorldReplies, AnOpenedWindowReplacesTheOldOneAndShowsTheInventoryAlone) {
  // A different kind and id from the new window, so that both must be replaced for the comparison
  // below to hold.
  gui.npc_window = OpenNpcWindow{{vocab::NpcKind::Warehouse{}}, 3};
  // A result left from the old window, which must not show up in the new one.
  gui.dialogs.box_outcome = mix::BoxOutcome{false, {}};
  // Inventory starts closed and the other four panels open, the reverse of what is expected, so no
  // flag can pass by being left untouched.
  gui.panels = {.inventory_open = false, .character_open = true, .party_open = true, .guild_open = true,
                .friends_open = true};
  const NpcWindow shop{vocab::shop_window({ovrid_client::proto::msg::ItemRecord{.slot = 2, .group = 14}})};
  reply::handle(gui, outcome::NpcWindow{{NpcOpenResult::Opened{shop}}, 12, {NpcKind::Shop{}}});
  // The comparison covers the contents as well as the id, so the item in slot 2 must have come
  // through too.
  EXPECT_EQ(gui.npc_window, (OpenNpcWindow{shop, 12}));
  EXPECT_FALSE(gui.dialogs.box_outcome);
  EXPECT_EQ(gui.panels, PanelFlags{.inventory_open = true});
  EXPECT_EQ(take_effect(), nothing());
}

struct TalkRow {
  const char* name;
  TalkResult result;
  Effect expected;
  // These columns default to "nothing opened", so a row names just the window it expects. The
  // castle row has to pass std::nullopt for the square first.
  std::optional<ObjectId> square_npc = std::nullopt;
  std::optional<ObjectId> castle_npc = std::nullopt;
  bool guild_question = false;
};

// An answer opens at most one thing: window kind 4 the square entry, 6 the castle entry, and the
// guild master's question the guild form. Kind 5 and a talk text open none of these and log
// nothing.
TEST(TalkReply, OpensTheEntryWindowsOrTheGuildQuestion) {
  using E = client::NpcError;
  using Answer = client::NpcTalkAnswer;
  const auto answered = [](Answer answer) { return TalkResult{TalkResult::Answered{answer}}; };
  const auto refused = [](E::Kind kind) { return TalkResult{TalkResult::Refused{kind}}; };
  const std::vector<TalkRow> rows{
      {"square window", answered({Answer::WindowKind{4}}), nothing(), 7},
      {"castle window", answered({Answer::WindowKind{6}}), nothing(), std::nullopt, 7},
      {"other window", answered({Answer::WindowKind{5}}), nothing()},
      {"talk text", answered({Answer::TalkText{12}}), nothing()},
      {"guild master", answered({Answer::GuildMasterQuestion{}}), nothing(), std::nullopt, std::nullopt, true},
      {"not reached", {TalkResult::NotReached{}}, nothing()},
      {"dead", refused(E::Dead), line(red("已经死了，不能对话"))},
      {"no such npc", refused(E::NoSuchNpc), line(red("不在附近"))},
      {"too far", refused(E::TooFar), line(red("离得太远了"))},
      {"no answer", refused(E::NoAnswer), line(red("没有回应"))},
      {"not an npc", refused(E::NotAnNpc), line(red("对话没有成功"))},
      {"refused", refused(E::Refused), line(red("对话没有成功"))},
      {"pending", refused(E::RequestPending), nothing()},
      {"not in world", refused(E::NotInWorld), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const TalkRow& row) {
    // Set before each reply because every result must clear it, including NotReached and the
    // silent refusals; otherwise the talk would still count as running.
    gui.requests.talk_in_flight = true;
    // The id must differ from 7: with 7 the NoAnswer row would log nothing, as the test after this
    // one shows.
    gui.dialogs.npc_talk = 3;  // another NPC's talk window
    reply::handle(gui, outcome::TalkToNpc{7, row.result});
    EXPECT_FALSE(gui.requests.talk_in_flight) << row.name;
    // Reads the NPC id only while the entry is open, so an id kept by a closed entry counts as
    // nothing opened. It is generic because it serves both event types.
    const auto opened = [](const auto& event) {
      return event.entry_open ? std::optional<ObjectId>(event.npc) : std::nullopt;
    };
    EXPECT_EQ(opened(gui.effects.events.square_event), row.square_npc) << row.name;
    EXPECT_EQ(opened(gui.effects.events.castle_event), row.castle_npc) << row.name;
    // Rows that expect no question still compare, and pass as long as the form is not the master
    // prompt for NPC 7.
    EXPECT_EQ(gui.social.guild_form == guild::GuildDialog{guild::MasterPrompt{7}}, row.guild_question) << row.name;
  });
}

// The talk window open for NPC 7 already shows that it reacted, so a missing answer to the same
// NPC is not reported. Only the id differs from the table above, where 3 is open and the line
// appears.
TEST_F(WorldReplies, NoAnswerIsQuietWhileThatNpcsTalkIsOpen) {
  gui.dialogs.npc_talk = 7;
  reply::handle(gui, outcome::TalkToNpc{7, {TalkResult::Refused{client::NpcError::NoAnswer}}});
  EXPECT_EQ(take_effect(), nothing());
}

struct EntryRow {
  const char* name;
  outcome::Result<void, client::CastleEntryError> castle;
  outcome::Result<void, client::SquareEntryError> square;
  Effect castle_expected;
  Effect square_expected;
};

// Both handlers follow the same pattern with their own names and items. A refusal is not always
// reported: Full has a line for each event, while Outlaw and NoTicket stay silent.
TEST(EntryReply, CastleAndSquareNameTheirEventAndMissingItem) {
  using C = client::CastleEntryError;
  using S = client::SquareEntryError;
  const std::vector<EntryRow> rows{
      {"success", {}, {}, nothing(), nothing()},
      {"dead", std::unexpected(C(C::Dead)), std::unexpected(S(S::Dead)), line(red("已经死了，不能进入苍岩城堡")),
       line(red("已经死了，不能进入试炼广场"))},
      {"no item", std::unexpected(C(C::NoCloakInSlot)), std::unexpected(S(S::NoTicketInSlot)),
       line(red("背包里没有透明披风")), line(red("只有持有试炼广场通行证的才可以进入。"))},
      {"no answer", std::unexpected(C(C::NoAnswer)), std::unexpected(S(S::NoAnswer)),
       line(red("进入苍岩城堡没有回应")), line(red("进入试炼广场没有回应"))},
      {"refused", std::unexpected(C::refused(client::CastleEntryRefusal::Full)),
       std::unexpected(S::refused(client::SquareEntryRefusal::Full)),
       line(red("此次进攻苍岩城堡的人数已经满，不能进入10以上的人员。")), line(red("试炼广场的全体人员都已经到了。"))},
      {"refused quietly", std::unexpected(C::refused(client::CastleEntryRefusal::Outlaw)),
       std::unexpected(S::refused(client::SquareEntryRefusal::NoTicket)), nothing(), nothing()},
      {"pending", std::unexpected(C(C::EntryPending)), std::unexpected(S(S::EntryPending)), nothing(), nothing()},
      {"stopped", std::unexpected(C(C::ClientStopped)), std::unexpected(S(S::ClientStopped)), nothing(), nothing()},
  };
  for (const EntryRow& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    // Both flags start busy so the last check can see them released, whatever the result, success
    // and EntryPending included.
    gui.effects.events.castle_event.busy = gui.effects.events.square_event.busy = true;
    reply::handle(gui, outcome::EnterCastle{row.castle});
    EXPECT_EQ(test::effect_of(gui), row.castle_expected) << row.name;
    // effect_of leaves the log as it is, so without this the castle's line would also appear in
    // the square's check.
    gui.log = {};
    reply::handle(gui, outcome::EnterSquare{row.square});
    EXPECT_EQ(test::effect_of(gui), row.square_expected) << row.name;
    EXPECT_FALSE(gui.effects.events.castle_event.busy || gui.effects.events.square_event.busy) << row.name;
  }
}

struct EventEntryRow {
  const char* name;
  bool castle;
  // The time is in minutes; a default EntryTime means that entry is open now.
  outcome::Result<outcome::EntryTime, client::EventInfoError> result;
  std::optional<EventEntryAnswer> answer;
};

// An error with a text replaces the stored answer just as a time does, while QuestionPending and
// ClientStopped leave it alone.
TEST(EventEntryReply, TheAnswerGoesToTheEntryWindowNotTheLog) {
  using E = client::EventInfoError;
  // Put in before each reply, so a kept answer can be told from a cleared one. It names the
  // square, yet the castle row "stopped keeps" must still find it unchanged.
  const EventEntryAnswer earlier{"试炼广场", "旧的回答"};
  const std::vector<EventEntryRow> rows{
      {"castle open", true, outcome::EntryTime{}, EventEntryAnswer{"苍岩城堡", "现在可以进入苍岩城堡。"}},
      {"castle later", true, outcome::EntryTime{12}, EventEntryAnswer{"苍岩城堡", "12 分钟后可以进入苍岩城堡。"}},
      {"square later", false, outcome::EntryTime{3}, EventEntryAnswer{"试炼广场", "3 分后可以进入试炼广场。"}},
      {"no tier", false, std::unexpected(E(E::NoSuchTier)), EventEntryAnswer{"试炼广场", "没有这个等级的试炼广场"}},
      {"no answer", true, std::unexpected(E(E::NoAnswer)), EventEntryAnswer{"苍岩城堡", "查询苍岩城堡时间没有回应"}},
      {"pending keeps", false, std::unexpected(E(E::QuestionPending)), earlier},
      {"stopped keeps", true, std::unexpected(E(E::ClientStopped)), earlier},
  };
  for (const EventEntryRow& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    gui.dialogs.event_entry_answer = earlier;
    reply::handle(gui, outcome::EventEntry{row.castle, row.result});
    EXPECT_EQ(gui.dialogs.event_entry_answer, row.answer) << row.name;
    // Checked for errors too: what the entry window shows is not repeated in the log.
    EXPECT_EQ(test::effect_of(gui), nothing()) << row.name;
  }
}

}  // namespace
}  // namespace ovrid_gui::app
