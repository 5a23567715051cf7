// What the answers to friend and letter requests become in the friends panel and the log. Lines
// are red unless a case says otherwise.

#include "friends/replies.hpp"

#include <string>

#include "feedback/reply_line.hpp"
#include "friends/dialog.hpp"

namespace ovrid_gui::friends {

namespace {

namespace client = ovrid_client::client;
using client::FriendError;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::Line;
using feedback::log_red;
using feedback::MessageLog;

// Each kind has its own sentence except Failed and Other, which share the general one.
Line letter_refusal_line(const client::LetterRefusal& refusal) {
  switch (refusal.kind()) {
    case client::LetterRefusal::InboxFull: return "收件人信箱已满.无法发送";
    case client::LetterRefusal::NoSuchCharacter: return "收件人信箱不存在";
    case client::LetterRefusal::ToSelf: return "不能给自己发邮件";
    case client::LetterRefusal::LevelTooLow: return "对方等级 6 级以上才可以使用";
    case client::LetterRefusal::NotEnoughZen: return "金额不足";
    case client::LetterRefusal::Failed:
    case client::LetterRefusal::Other: return "邮件发送失败. 请重新发送.";
  }
  // Reached only by a value outside the listed kinds; it gives the same general sentence.
  return "邮件发送失败. 请重新发送.";
}

// Translates an error into its log text. An empty Line means that there is nothing to tell the
// player, as when the client has stopped or left the world.
Line mail_error_line(const FriendError& error) {
  switch (error.kind()) {
    case FriendError::NoFriendRequest: return "没有好友邀请";
    case FriendError::BadText: return "名称或内容不对";
    case FriendError::NotEnoughZen: return "金额不足";
    case FriendError::NoSuchLetter: return "这封邮件已经不在了";
    case FriendError::RequestPending: return "上一个请求还没有回应";
    // NotSent must carry a LetterRefusal as its payload: std::get throws on any other alternative.
    case FriendError::NotSent: return letter_refusal_line(std::get<client::LetterRefusal>(error.payload()));
    case FriendError::Failed: return "操作失败";
    case FriendError::NoAnswer: return "没有回应";
    case FriendError::NotInWorld:
    case FriendError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// Finds the read window only if it still shows the given letter. If letter 7 was requested and the
// player has since opened letter 9, the late answer for 7 gets null and leaves the window alone.
ReadLetter* reading(std::optional<FriendsDialog>& view, std::uint16_t letter) {
  auto* open = view ? std::get_if<ReadLetter>(&*view) : nullptr;
  return open && open->letter == letter ? open : nullptr;
}

}  // namespace

void on(FriendsPanel&, MessageLog& log, const O::Friend& done) {
  // Success is silent here; only errors reach the log.
  if (!done.result) log_red(log, mail_error_line(done.result.error()));
}

void on(FriendsPanel& panel, MessageLog& log, const O::ReadLetter& done) {
  const auto& result = done.result;
  friends::ReadLetter* open = reading(panel.letter_view, done.letter);
  if (result) {
    // Setting the body switches the window from its loading text to the letter.
    if (open) open->body = *result;
    return;
  }
  if (open) panel.letter_view.reset();
  // Logged even when the window has been closed or shows another letter.
  log_red(log, mail_error_line(result.error()));
}

void on(FriendsPanel& panel, MessageLog& log, const O::SendLetter& done) {
  const auto& result = done.result;
  auto* composing = panel.letter_view ? std::get_if<friends::WriteLetter>(&*panel.letter_view) : nullptr;
  // Cleared before the result is examined, so after a failure the letter is still open with its
  // text and no longer marked as sending.
  if (composing) composing->sending = false;
  if (!result) {
    log_red(log, mail_error_line(result.error()));
    return;
  }
  log.push_string("邮件已发送. (" + std::to_string(friends::LETTER_POSTAGE) + "金 消耗)", LOG_GOLD);
  // Only success closes the window. If the player has closed it or opened another kind meanwhile,
  // `composing` is null and that view stays.
  if (composing) panel.letter_view.reset();
}

void on(FriendsPanel&, MessageLog& log, const O::DeleteLetter& done) {
  const auto& result = done.result;
  if (result) {
    log.push("邮件已删除", LOG_GOLD);
  } else if (result.error() == FriendError::Failed) {
    // A plain failure gets wording about deletion here instead of the general text that
    // mail_error_line has for it.
    log.push("邮件删除失败", LOG_RED);
  } else {
    log_red(log, mail_error_line(result.error()));
  }
}

}  // namespace ovrid_gui::friends
