/*
 * Turns the answers to item requests into sounds and log lines, and clears the state a request
 * left behind. Each handler takes just the stores it touches and looks at failure before success.
 * The error functions map an error kind to a text, or to an empty Line for kinds that have none. A
 * jewel's answer is compared with the item as remembered in hands.jewel_use when the answer
 * arrives, so that record has to be there for the effect to be reported.
 */
#include "panels/item_panels/replies.hpp"

#include <string>
#include <utility>

#include "feedback/reply_line.hpp"
#include "items/skill_books.hpp"

namespace ovrid_gui::panels::item_panels {

namespace {

namespace client = ovrid_client::client;
using feedback::Line;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using hand::JewelUse;

constexpr std::string_view pick_sound = "pGetItem.wav";
constexpr std::uint8_t potion_group = 14;

// NoAnswer and Refused share one text here, while jewel_error_line tells them apart and also has a
// text for UsePending. The return after the switch covers a value outside the listed kinds.
Line use_error_line(const client::UseItemError& error) {
  switch (error.kind()) {
    case client::UseItemError::Dead: return "已经死了，不能使用物品";
    case client::UseItemError::NothingInSlot: return "物品已经不在原处";
    case client::UseItemError::NoAnswer:
    case client::UseItemError::Refused: return "这件物品用不了";
    case client::UseItemError::NotInWorld:
    case client::UseItemError::UsePending:
    case client::UseItemError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line jewel_error_line(const client::UseItemError& error) {
  switch (error.kind()) {
    case client::UseItemError::Dead: return "已经死了，不能使用宝石";
    case client::UseItemError::NothingInSlot: return "物品已经不在原处";
    case client::UseItemError::UsePending: return "上一个物品还没有用完";
    case client::UseItemError::NoAnswer: return "宝石没有用上";
    case client::UseItemError::Refused: return "这颗宝石对它已经没有用了";
    case client::UseItemError::NotInWorld:
    case client::UseItemError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line move_error_line(const client::MoveItemError& error) {
  switch (error.kind()) {
    case client::MoveItemError::Dead: return "已经死了，不能移动物品";
    case client::MoveItemError::NothingInSlot: return "物品已经不在原处";
    case client::MoveItemError::SlotWorn: return "那里已经有装备了";
    case client::MoveItemError::NoBoxOpen: return "窗口已经关闭";
    case client::MoveItemError::MovePending: return "上一次移动还没有回应";
    case client::MoveItemError::Refused: return "不能放在那里";
    case client::MoveItemError::NoAnswer: return "移动物品没有回应";
    case client::MoveItemError::NotInWorld:
    case client::MoveItemError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line pick_up_error_line(const client::PickUpError& error) {
  switch (error.kind()) {
    case client::PickUpError::Dead: return "已经死了，不能捡东西";
    case client::PickUpError::Walking: return "正在走动，没有捡到";
    case client::PickUpError::NothingThere: return "东西已经不在地上了";
    case client::PickUpError::TooFar: return "离得太远，没有捡到";
    case client::PickUpError::Refused: return "捡不起来：背包已满，或不是你的东西";
    case client::PickUpError::NoAnswer: return "捡东西没有回应";
    case client::PickUpError::NotInWorld:
    case client::PickUpError::PickUpPending:
    case client::PickUpError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// The two low option bits, and 4 more for the extra option.
int option_level(std::uint8_t option_bits, std::uint8_t flags) {
  // The result runs from 0 to 7: option bits 2 with flag 0x40 set give 2 + 4 = 6.
  return (option_bits & 0x03) + ((flags & 0x40) != 0 ? 4 : 0);
}

}  // namespace

void on(sound::SoundQueues& audio, feedback::MessageLog& log, const O::UseItem& done) {
  const auto& item = done.item;
  const auto& result = done.result;
  if (!result) {
    feedback::log_red(log, use_error_line(result.error()));
    return;
  }
  // Index 0 of the potion group has its own sound and 1 to 9 share another. Whatever matches
  // neither, higher potion indexes included, goes on to the skill book lookup.
  if (item.group == potion_group && item.index == 0) {
    sound::enqueue_sound(audio, "pEatApple.wav");
  } else if (item.group == potion_group && item.index >= 1 && item.index <= 9) {
    sound::enqueue_sound(audio, "pDrink.wav");
  } else if (auto skill = items::skill_taught_by(item)) {
    log.push_string(feedback::concat({"学会了", *skill}), LOG_GOLD);
  }
}

void on(hand::Hands& hands, sound::SoundQueues& audio, feedback::MessageLog& log, const O::UseItemOn& done) {
  const auto& result = done.result;
  // The remembered use is taken out before any return, so a failed answer clears it too and it
  // can't be matched with a later one. An answer with nothing remembered is dropped without sound
  // or text.
  std::optional<JewelUse> used = std::exchange(hands.jewel_use, std::nullopt);
  if (!used) return;
  if (!result) {
    feedback::log_red(log, jewel_error_line(result.error()));
    return;
  }
  sound::enqueue_sound(audio, "eGem.wav");
  const JewelUse now = JewelUse::of(used->item_name, *result);
  const int old_option = option_level(used->option_bits, used->flags);
  const int new_option = option_level(now.option_bits, now.flags);
  const std::string& name = used->item_name;
  // Level is compared before option, so a use that changed both reports the level alone. If
  // neither changed, just the sound plays.
  if (now.level > used->level) {
    log.push_string(name + " 升到了 +" + std::to_string(now.level), LOG_GOLD);
  } else if (now.level < used->level) {
    log.push_string(name + " 降到了 +" + std::to_string(now.level), LOG_RED);
  } else if (new_option > old_option) {
    // An option step is shown as 4 points: going from bits 3 to bits 0 with flag 0x40 is 3 to 4,
    // logged as 16.
    log.push_string(name + " 追加到了 " + std::to_string(4 * new_option), LOG_GOLD);
  } else if (new_option < old_option) {
    log.push_string(name + " 追加降到了 " + std::to_string(4 * new_option), LOG_RED);
  }
}

void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::MoveItem& done) {
  const auto& result = done.result;
  // Reset before the early return below, because any answer ends the move, even one that stays
  // silent.
  requests.move_in_flight.reset();
  if (!result && (result.error() == client::MoveItemError::NotInWorld ||
                  result.error() == client::MoveItemError::ClientStopped)) {
    return;
  }
  // The item drops back into place either way.
  sound::enqueue_sound(audio, pick_sound);
  if (!result) feedback::log_red(log, move_error_line(result.error()));
}

void on(feedback::MessageLog& log, const O::PickUp& done) {
  // Just the Refused alternative is reported; any other result leaves the log as it is.
  const auto* refused = done.result.get_if<vocab::PickUpResult::Refused>();
  if (refused) feedback::log_red(log, pick_up_error_line(refused->error));
}

}  // namespace ovrid_gui::panels::item_panels
