/*
 * Applies the answers about friends and the arrival of letters to the panel, the log and the sound
 * queue. Add and delete answers are matched by name with the panel's pending request, which a
 * match clears; the result then picks the log line and its colour. A letter touches no panel
 * state.
 */
#include "friends/client_events.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::friends {
namespace {

struct ResultLine {
  std::string text;
  bool refusal = false;
};

ResultLine refusal(std::string text) { return {std::move(text), true}; }

// Results of adding a friend; none for 2 and, unless it answers our own request, for 0.
std::optional<ResultLine> add_line(std::uint8_t result, std::string_view name, bool answers_our_request) {
  const std::string who(name);
  switch (result) {
    case 0:
      if (!answers_our_request) return std::nullopt;
      return ResultLine{"已把 " + who + " 加入好友列表。双方没有相互添加为好友时.好友一直显示为 [离线]状态", false};
    case 1: return refusal(who + "是不存在的角色名称");
    case 3: return refusal("无法继续添加. 请删除后再添加");
    case 4: return refusal(who + "已经添加为好友");
    case 5: return refusal("无法添加自己为好友");
    case 6: return refusal("对方等级 6 级以上才可以使用");
    case 7: return refusal("没能添加 " + who);
    // Result 2 and unknown codes end here without a line.
    default: return std::nullopt;
  }
}

bool same_name(std::string_view a, std::string_view b) {
  // Folds only A to Z, so the bytes of other UTF-8 characters must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void on(FriendsPanel& panel, feedback::MessageLog& log, const ClientEvent::FriendAddResult& event) {
  auto& pending = panel.pending_friend_add;
  const bool ours = pending && same_name(*pending, event.name);
  // Any result code ends the request, even one that logs nothing; the match is kept in a variable
  // because add_line still needs it.
  if (ours) pending.reset();
  if (auto line = add_line(event.kind, event.name, ours)) {
    log.push_string(std::move(line->text), line->refusal ? feedback::LOG_RED : feedback::LOG_GOLD);
  }
}

void on(FriendsPanel& panel, feedback::MessageLog& log, const ClientEvent::FriendDeleteResult& event) {
  auto& pending = panel.pending_friend_delete;
  // An answer about another name leaves the pending delete waiting for its own.
  if (!pending || !same_name(*pending, event.name)) return;
  pending.reset();
  if (event.deleted != 0) {
    log.push_string("已把 " + event.name + " 从好友列表中删除", feedback::LOG_GOLD);
  } else {
    log.push("删除失败", feedback::LOG_RED);
  }
}

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::LetterReceived& event) {
  log.push_string("收到新邮件：" + event.from + "「" + event.title + "」", feedback::LOG_GOLD);
  sound::enqueue_sound(sounds, "iButtonClick.wav");
}

}  // namespace ovrid_gui::friends
