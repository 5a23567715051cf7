// The NPC window's, the talk's and the event entry's answers. Lines are red unless a case says
// otherwise.

#include "npc/replies.hpp"

#include <string>

#include "feedback/reply_line.hpp"
#include "modals/message_box.hpp"
#include "vocab/overloaded.hpp"

namespace ovrid_gui::npc {

namespace {

namespace client = ovrid_client::client;
using feedback::concat;
using feedback::Line;
using ovrid_client::ObjectId;

// Picks the line for a window that did not open; an empty Line means there is nothing to say. The
// switch has no default, so a compiler that checks enum switches can point at a kind added later.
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
  switch (error.kind()) {
    case client::NpcError::Dead: return "已经死了，不能对话";
    case client::NpcError::NoSuchNpc: return "不在附近";
    case client::NpcError::TooFar: return "离得太远了";
    case client::NpcError::NoAnswer: return talk_open ? Line{} : Line{"没有回应"};
    case client::NpcError::NotAnNpc:
    case client::NpcError::NoShopOpen:
    case client::NpcError::NothingInShopSlot:
    case client::NpcError::Refused: return "对话没有成功";
    case client::NpcError::NotInWorld:
    // A pending request is silent here, while npc_open_error_line has a line for it.
    case client::NpcError::RequestPending:
    case client::NpcError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// A talk opened the event's entry window.
template <class Event>
void open_entry(Event& event, ObjectId npc) {
  event.entry_open = true;
  event.npc = npc;
}

}  // namespace

// Applies a window request's result. Only Opened changes the window, dialogs and panels; Refused
// just reports the error, so a window that was already open stays, and NotReached does nothing.
void on(std::optional<OpenNpcWindow>& window, NpcDialogs& dialogs, panels::PanelFlags& panels,
        feedback::MessageLog& log, const O::NpcWindow& done) {
  const ObjectId npc = done.npc;
  const vocab::NpcKind& kind = done.kind;
  std::visit(vocab::Overloaded{
                 [&](const vocab::NpcOpenResult::Opened& opened) {
                   window = OpenNpcWindow{opened.window, npc};
                   // An outcome left from an earlier box would otherwise pass for this window's
                   // answer.
                   dialogs.box_outcome.reset();
                   // A fresh PanelFlags is assigned, so the other flags fall back to their
                   // defaults and only the inventory is set open here.
                   panels = panels::PanelFlags{.inventory_open = true};
                 },
                 [&](const vocab::NpcOpenResult::Refused& refused) {
                   feedback::log_red(log, npc_open_error_line(refused.error, vocab::npc_names(kind)));
                 },
                 [](const vocab::NpcOpenResult::NotReached&) {},
             },
             done.result.value);
}

void on(pending::Requests& requests, effects::EventWindows& events, guild::GuildWindows& guild,
        const NpcDialogs& dialogs, feedback::MessageLog& log, const O::TalkToNpc& done) {
  const ObjectId npc = done.npc;
  const vocab::TalkResult& result = done.result;
  // Cleared before the result is looked at, so the flag falls for an answer, a refusal and
  // NotReached alike.
  requests.talk_in_flight = false;
  using Answer = client::NpcTalkAnswer;
  std::visit(vocab::Overloaded{
                 [&](const vocab::TalkResult::Answered& answered) {
                   std::visit(vocab::Overloaded{
                                  [&](const Answer::WindowKind& window) {
                                    // Kind 4 leads to the square's entry window and kind 6 to the
                                    // castle's; other kinds change nothing here.
                                    if (window.kind == 4) open_entry(events.square_event, npc);
                                    if (window.kind == 6) open_entry(events.castle_event, npc);
                                  },
                                  [](const Answer::TalkText&) {},
                                  [&](const Answer::GuildMasterQuestion&) {
                                    // The form's previous content is replaced by a prompt that
                                    // remembers the NPC.
                                    guild.guild_form = guild::MasterPrompt{npc};
                                  },
                              },
                              answered.answer.answer);
                 },
                 [&](const vocab::TalkResult::Refused& refused) {
                   // An empty `npc_talk` equals no id, so without an open talk window this passes
                   // false and a missing answer gets its line.
                   feedback::log_red(log, talk_error_line(refused.error, dialogs.npc_talk == npc));
                 },
                 [](const vocab::TalkResult::NotReached&) {},
             },
             result.value);
}

void on(pending::Requests& requests, feedback::MessageLog& log, const O::CloseNpcWindow& done) {
  // Cleared before the early return below, or an empty box would leave the close request marked as
  // running.
  requests.close_in_flight = false;
  if (done.left_in_box == 0) return;
  log.push_string("背包放不下框里的 " + std::to_string(done.left_in_box) + " 件物品，服务器已放回背包，重新登录后可见",
                  feedback::LOG_RED);
}

void on(NpcDialogs& dialogs, const O::EventEntry& done) {
  const bool castle = done.castle;
  const auto& result = done.result;
  const std::string_view event_name = castle ? modals::CASTLE_NAME : modals::SQUARE_NAME;
  Line text;
  if (result) {
    // Two layers: `result` tells whether the query worked, the optional inside it whether a time
    // is known. For the castle a held 5 gives "5 分钟后可以进入苍岩城堡。" and an empty one "现在可以进入苍岩城堡。"; the
    // fallback 0 is not printed.
    text = modals::event_entry_time_text(castle, result->has_value(), result->value_or(0));
  } else if (result.error() == client::EventInfoError::NoSuchTier) {
    text = concat({"没有这个等级的", event_name});
  } else if (result.error() == client::EventInfoError::NoAnswer) {
    text = concat({"查询", event_name, "时间没有回应"});
  }
  // Other errors leave `text` empty, and an answer already stored then stays as it was.
  if (text) dialogs.event_entry_answer = EventEntryAnswer{std::string(event_name), std::move(text)};
}

}  // namespace ovrid_gui::npc
