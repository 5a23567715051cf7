/*
 * Applies the outcomes of a teleport, a hunt and a return to the character list to the stay's
 * flags and turns them into log lines. A successful teleport or return changes nothing here; a
 * failed one takes back its flag and logs the reason in red. The end of a hunt is told by its
 * reason code, with the detail byte read differently for each reason.
 */
#include "world/stay_replies.hpp"

#include <iterator>

#include "feedback/reply_line.hpp"

namespace ovrid_gui::world {

namespace {

namespace client = ovrid_client::client;
using feedback::LOG_GOLD;
using feedback::LOG_RED;

constexpr int teleport_reach = 8;

feedback::Line teleport_error_line(const client::TeleportError& error) {
  switch (error.kind()) {
    case client::TeleportError::Dead: return "已经死了，不能使用瞬间移动";
    case client::TeleportError::NotLearned: return "还没有学会瞬间移动";
    case client::TeleportError::NotEnoughMp: return "魔法值不足";
    case client::TeleportError::TooFar: return "太远了：瞬间移动最远 " + std::to_string(teleport_reach) + " 格";
    case client::TeleportError::NotStandable: return "那里不能站立";
    case client::TeleportError::MovePending: return "正在移动中";
    case client::TeleportError::NotLanded: return "瞬间移动没有回应";
    // These kinds give no text, so the flag is still reset but no reason is named.
    case client::TeleportError::NotInWorld:
    case client::TeleportError::InSafeZone:
    case client::TeleportError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void on(StayFlags& stay, feedback::MessageLog& log, const O::Teleport& done) {
  const auto& result = done.result;
  if (result) return;
  stay.skip_welcome = false;
  feedback::log_red(log, teleport_error_line(result.error()));
}

void on(StayFlags& stay, feedback::MessageLog& log, const O::HuntEnded& done) {
  const std::uint8_t detail = done.detail;
  switch (done.reason) {
    case 0:
      // The flag lives in the stay's flags, so later hunts of the same stay end without repeating
      // the hint.
      if (stay.hunt_end_shown) return;
      stay.hunt_end_shown = true;
      log.push("自动攻击结束：左键走动继续", LOG_GOLD);
      return;
    case 2:
      // Said even without a kill, so the hunt never stops without a word.
      log.push_string(detail == 0 ? std::string{"附近没有怪物了，自动攻击停止"}
                                  : "附近没有怪物了，自动攻击停止：击杀了 " + std::to_string(detail) + " 只",
                      LOG_GOLD);
      return;
    case 7: {
      static constexpr std::string_view missing[] = {"没有装备弓或弩", "右手没有装备弓箭", "左手没有装备弩箭"};
      // For this reason the detail is an index into the texts: 1 says the right hand lacks arrows.
      // From 3 on there is no text, and the check keeps the lookup inside the array.
      if (detail >= std::size(missing)) return;
      log.push_string(feedback::concat({"无法", done.attack_name, "：", missing[detail]}), LOG_RED);
      return;
    }
    default: return;
  }
}

void on(StayFlags& stay, feedback::MessageLog& log, const O::LeaveToCharacterList& done) {
  if (done.result) return;
  stay.leaving = false;
  feedback::log_red(log, leave_failure_line(done));
}

std::optional<std::string> leave_failure_line(const O::LeaveToCharacterList& done) {
  if (done.result) return std::nullopt;
  // Success has returned above, so error() is only read from a failed result.
  switch (done.result.error().kind()) {
    case client::StateError::NotInWorld: return "不在游戏中，无法返回角色选择";
    case client::StateError::ClientStopped: return "连接已停止";
  }
  return "连接已停止";
}

}  // namespace ovrid_gui::world
