// What the answers to walking, teleporting, hunting, chat, NPC windows and talks and the event
// entries become in the interface. Lines are red unless a case says otherwise; a case without a
// line changes nothing beyond its handler's first step.

#include <string>

#include "app/replies/replies.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"
#include "castle/event.hpp"
#include "modals/message_box.hpp"
#include "square/event.hpp"

namespace ovrid_gui::app::reply {

using npc::EventEntryAnswer;
using npc::OpenNpcWindow;
using panels::PanelFlags;
using ovrid_client::ObjectId;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::LOG_WHISPER_PINK;


namespace {

namespace client = ovrid_client::client;
using reply::concat;
using reply::Line;
using reply::log_red;

// These names serve both the entry errors and the entry time answers, so the texts agree.
constexpr std::string_view castle_event_name = modals::CASTLE_NAME;
constexpr std::string_view square_event_name = modals::SQUARE_NAME;
// Used here only for the wording of the TooFar line; the reach itself is not checked in these
// handlers.
constexpr int teleport_reach = 8;

// The kinds without a line still clear the walk marker in walk_reply, except Superseded, which
// returns there first.
Line walk_error_line(const client::WalkError& error) {
  switch (error.kind()) {
    case client::WalkError::NoSteps:
    case client::WalkError::Blocked: return "那条路走不通";
    case client::WalkError::NoTerrain: {
      // The payload is read as WalkTerrainMissing only under this kind, as it carries the map
      // number. Map 7 gives "没有地图 7 的地形数据，不能寻路".
      const auto map = std::get<client::WalkTerrainMissing>(error.payload()).map;
      return "没有地图 " + std::to_string(map) + " 的地形数据，不能寻路";
    }
    case client::WalkError::Dead: return "已经死了，不能移动";
    case client::WalkError::NotInWorld:
    case client::WalkError::Interrupted:
    case client::WalkError::Superseded:
    case client::WalkError::HeldInPlace:
    case client::WalkError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// InSafeZone gives no line, along with the two kinds of a lost session. The other failures each
// have their own text.
Line teleport_error_line(const client::TeleportError& error) {
  switch (error.kind()) {
    case client::TeleportError::Dead: return "已经死了，不能使用瞬间移动";
    case client::TeleportError::NotLearned: return "还没有学会瞬间移动";
    case client::TeleportError::NotEnoughMp: return "魔法值不足";
    // The distance is taken from teleport_reach, so the line reads "最远 8 格" and follows the
    // constant.
    case client::TeleportError::TooFar: return "太远了：瞬间移动最远 " + std::to_string(teleport_reach) + " 格";
    case client::TeleportError::NotStandable: return "那里不能站立";
    case client::TeleportError::MovePending: return "正在移动中";
    case client::TeleportError::NotLanded: return "瞬间移动没有回应";
    case client::TeleportError::NotInWorld:
    case client::TeleportError::InSafeZone:
    case client::TeleportError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// Here NotInWorld and ClientStopped do have a text, unlike in the other functions, so the player
// learns that the message was not sent. The last three kinds return no line. Say and Whisper share
// this function.
Line chat_error_line(const client::ChatError& error) {
  switch (error.kind()) {
    case client::ChatError::NotInWorld: return "不在游戏中，没有发出";
    case client::ChatError::TooLong: {
      // The payload holds the length only under this kind. A length of 72 reads "太长了：72 字节，最多 59";
      // the limit is written into the text and does not follow a constant.
      const auto length = std::get<std::size_t>(error.payload());
      return "太长了：" + std::to_string(length) + " 字节，最多 59";
    }
    case client::ChatError::NotGbk: return "含有无法发送的字符";
    case client::ChatError::BadWhisperName: return "私聊对象的名字不对";
    case client::ChatError::ClientStopped: return "连接已停止";
    case client::ChatError::NothingToSay:
    case client::ChatError::LooksLikeCommand:
    case client::ChatError::CommandWithoutSlash: return std::nullopt;
  }
  return std::nullopt;
}

// The texts are built around the NPC's and its window's names, so one function serves the
// different NPC windows. Distance and absence name the NPC; death, silence and refusal name the
// window.
Line npc_open_error_line(const client::NpcError& error, const vocab::NpcNames& names) {
  switch (error.kind()) {
    case client::NpcError::Dead: return concat({"已经死了，不能打开", names.window});
    case client::NpcError::NoSuchNpc: return concat({names.npc, "不在附近"});
    case client::NpcError::TooFar: return concat({"离", names.npc, "太远了"});
    case client::NpcError::RequestPending: return "上一个请求还没有回应";
    case client::NpcError::NoAnswer: return concat({names.window, "没有回应"});
    case client::NpcError::NotAnNpc:
    case client::NpcError::NoShopOpen:
    case client::NpcError::NothingInShopSlot:
    case client::NpcError::Refused: return concat({"打不开", names.window});
    case client::NpcError::NotInWorld:
    case client::NpcError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// No answer is not worth a line when the NPC's own talk window is already open.
Line talk_error_line(const client::NpcError& error, bool talk_open) {
  // RequestPending is silent here, while opening a window reports it.
  switch (error.kind()) {
    case client::NpcError::Dead: return "已经死了，不能对话";
    case client::NpcError::NoSuchNpc: return "不在附近";
    case client::NpcError::TooFar: return "离得太远了";
    // Both branches must have the type Line, hence the empty Line in place of nullopt.
    case client::NpcError::NoAnswer: return talk_open ? Line{} : Line{"没有回应"};
    case client::NpcError::NotAnNpc:
    case client::NpcError::NoShopOpen:
    case client::NpcError::NothingInShopSlot:
    case client::NpcError::Refused: return "对话没有成功";
    case client::NpcError::NotInWorld:
    case client::NpcError::RequestPending:
    case client::NpcError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// The Castle and Square entries answer alike; only the missing item and the refusal texts differ.
template <class Error, class RefusalText>
Line entry_error_line(const Error& error, std::string_view event_name, typename Error::Kind no_item_in_slot,
                      std::string_view no_item_line, RefusalText refusal_text) {
  // A chain of tests and not a switch, because the missing item's kind arrives as an argument and
  // so cannot be a case label.
  if (error == Error::Dead) return concat({"已经死了，不能进入", event_name});
  // A string_view does not turn into a string implicitly, so the copy is spelled out.
  if (error == no_item_in_slot) return std::string(no_item_line);
  // Read by position: both error types have to keep the refusal's detail at index 1 of their
  // payload for this template to work.
  if (error == Error::Refused) return refusal_text(std::get<1>(error.payload()));
  if (error == Error::NoAnswer) return concat({"进入", event_name, "没有回应"});
  // Any kind not tested above ends without a line.
  return std::nullopt;
}

// A talk opened the event's entry window.
template <class Event>
void open_entry(Event& event, ObjectId npc) {
  // The NPC is stored along with the open flag, so opening the entry again from another NPC
  // replaces the earlier one.
  event.entry_open = true;
  event.npc = npc;
}

}  // namespace

// Settles the walk marker after a walk. Arriving keeps it only if it stands on the tile reached, a
// missing path clears it without a line, and a failure clears it and may log one.
void walk_reply(GuiState& gui, const vocab::WalkToResult& result) {
  std::visit(vocab::Overloaded{
                 [&](const vocab::WalkToResult::Arrived& arrived) {
                   const auto& marker = gui.view.walk_marker;
                   const bool on_target =
                       marker.shown && marker.x == arrived.tile.x() && marker.y == arrived.tile.y();
                   // With the marker on (120, 80) and the walk ending on (119, 80), the marker is
                   // cleared; ending on (120, 80) leaves it for other code to handle.
                   if (!on_target) gui.view.walk_marker = {};
                 },
                 [&](const vocab::WalkToResult::NoPath&) { gui.view.walk_marker = {}; },
                 [&](const vocab::WalkToResult::Failed& failed) {
                   // A newer walk owns the marker.
                   if (failed.error == client::WalkError::Superseded) return;
                   // Clearing does not depend on a line: HeldInPlace removes the marker but logs
                   // nothing.
                   gui.view.walk_marker = {};
                   log_red(gui, walk_error_line(failed.error));
                 },
             },
             result.v);
}

void on(GuiState& gui, const O::Teleport& done) {
  const auto& result = done.result;
  if (result) return;
  // Only a failure takes the flag back; on success the handler returns before this and leaves it
  // as it is.
  gui.stay.skip_welcome = false;
  log_red(gui, teleport_error_line(result.error()));
}

// The meaning of detail depends on the reason: a kill count under 2, an index into the missing
// weapon texts under 7, unused under 0. Other reasons change nothing.
void on(GuiState& gui, const O::HuntEnded& done) {
  const std::uint8_t detail = done.detail;
  switch (done.reason) {
    case 0:
      // The hint is given once, until something else clears this flag; later endings with the same
      // reason stay silent.
      if (gui.stay.hunt_end_shown) return;
      gui.stay.hunt_end_shown = true;
      gui.log.push("自动攻击结束：左键走动继续", LOG_GOLD);
      return;
    case 2:
      // Said even without a kill, so the hunt never stops without a word.
      gui.log.push_string(detail == 0 ? std::string{"附近没有怪物了，自动攻击停止"}
                                  : "附近没有怪物了，自动攻击停止：击杀了 " + std::to_string(detail) + " 只",
                      LOG_GOLD);
      return;
    case 7: {
      // The order is fixed by detail, which indexes this array: 0 is no bow or crossbow, 1 the
      // right hand, 2 the left.
      static constexpr std::string_view missing[] = {"没有装备弓或弩", "右手没有装备弓箭", "左手没有装备弩箭"};
      // Keeps a detail of 3 or more from reading past the array; such an ending logs nothing.
      if (detail >= std::size(missing)) return;
      gui.log.push_string(concat({"无法", done.attack_name, "：", missing[detail]}), LOG_RED);
      return;
    }
    default: return;
  }
}

void on(MessageLog& log, const O::Say& done) {
  // Success logs nothing here, in contrast to a whisper, which echoes its text.
  if (!done.result) feedback::log_red(log, chat_error_line(done.result.error()));
}

void on(MessageLog& log, const O::Whisper& done) {
  if (!done.result) {
    feedback::log_red(log, chat_error_line(done.result.error()));
    return;
  }
  // Echoes the sent text with its target. The error path has returned, so a whisper that failed is
  // not shown as sent.
  log.push_string(concat({"[私聊] 对 ", done.target, "：", done.line}), LOG_WHISPER_PINK);
}

// Opening a window replaces the previous one and resets what belonged to it. A refusal only logs,
// and an NPC that was not reached changes nothing.
void on(GuiState& gui, const O::NpcWindow& done) {
  const ObjectId npc = done.npc;
  const vocab::NpcKind& kind = done.kind;
  std::visit(vocab::Overloaded{
                 [&](const vocab::NpcOpenResult::Opened& opened) {
                   gui.npc_window = OpenNpcWindow{opened.window, npc};
                   // The last mix's result must not show up in the newly opened window.
                   gui.dialogs.box_outcome.reset();
                   // Assigns the whole set, so each panel flag not named here returns to its
                   // default and the inventory opens beside the window.
                   gui.panels = PanelFlags{.inventory_open = true};
                 },
                 [&](const vocab::NpcOpenResult::Refused& refused) {
                   log_red(gui, npc_open_error_line(refused.error, vocab::npc_names(kind)));
                 },
                 [](const vocab::NpcOpenResult::NotReached&) {},
             },
             done.result.v);
}

void on(GuiState& gui, const O::TalkToNpc& done) {
  const ObjectId npc = done.npc;
  const vocab::TalkResult& result = done.result;
  // Cleared before the visit, so even NotReached, which does nothing else, ends the wait for a
  // talk.
  gui.requests.talk_in_flight = false;
  using Answer = client::NpcTalkAnswer;
  std::visit(vocab::Overloaded{
                 [&](const vocab::TalkResult::Answered& answered) {
                   std::visit(vocab::Overloaded{
                                  [&](const Answer::WindowKind& window) {
                                    // Two window kinds open an entry form, 4 for the square and 6
                                    // for the castle. Other kinds fall through both tests with no
                                    // effect.
                                    if (window.kind == 4) open_entry(gui.effects.events.square_event, npc);
                                    if (window.kind == 6) open_entry(gui.effects.events.castle_event, npc);
                                  },
                                  [](const Answer::TalkText&) {},
                                  [&](const Answer::GuildMasterQuestion&) {
                                    // Replaces whatever the guild form held with the prompt for
                                    // this NPC.
                                    gui.social.guild_form = guild::MasterPrompt{npc};
                                  },
                              },
                              answered.answer.answer);
                 },
                 [&](const vocab::TalkResult::Refused& refused) {
                   // The talk counts as open only if it is with this same NPC; a window left from
                   // another NPC does not silence the missing answer.
                   log_red(gui, talk_error_line(refused.error, gui.dialogs.npc_talk == npc));
                 },
                 [](const vocab::TalkResult::NotReached&) {},
             },
             result.v);
}

void on(effects::EventWindows& events, MessageLog& log, const O::EnterCastle& done) {
  const auto& result = done.result;
  // Cleared on success and failure alike, so the entry form does not stay busy after an answer.
  events.castle_event.busy = false;
  if (result) return;
  // The castle supplies its own missing item kind, its text and the function for refusals; the
  // shared function chooses among them.
  feedback::log_red(log, entry_error_line(result.error(), castle_event_name, client::CastleEntryError::NoCloakInSlot, "背包里没有透明披风",
                                  castle::entry_refusal_text));
}

void on(effects::EventWindows& events, MessageLog& log, const O::EnterSquare& done) {
  const auto& result = done.result;
  // Each event has its own busy flag, so this answer leaves the castle's untouched.
  events.square_event.busy = false;
  if (result) return;
  feedback::log_red(log, entry_error_line(result.error(), square_event_name, client::SquareEntryError::NoTicketInSlot,
                                  square::MISSING_TICKET_TEXT,
                                  square::entry_refusal_text));
}

void on(GuiState& gui, const O::EventEntry& done) {
  const bool castle = done.castle;
  const auto& result = done.result;
  const std::string_view event_name = castle ? castle_event_name : square_event_name;
  // Stays empty for the errors without a branch below, and then the earlier answer on display is
  // kept.
  Line text;
  if (result) {
    // A successful result may still hold no time. The flag passes that on, since value_or turns a
    // missing value into 0, which alone would look like a real 0.
    text = modals::event_entry_time_text(castle, result->has_value(), result->value_or(0));
  } else if (result.error() == client::EventInfoError::NoSuchTier) {
    text = concat({"没有这个等级的", event_name});
  } else if (result.error() == client::EventInfoError::NoAnswer) {
    text = concat({"查询", event_name, "时间没有回应"});
  }
  // The text is moved, so it must not be read after this; the name is copied into a string of its
  // own.
  if (text) gui.dialogs.event_entry_answer = EventEntryAnswer{std::string(event_name), std::move(text)};
}

}  // namespace ovrid_gui::app::reply
