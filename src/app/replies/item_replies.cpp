// What the answers to shop, item, mix, warehouse, stat-point and skill requests become in the
// interface. Lines are red unless a case says otherwise.

#include "app/replies/replies.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"
#include "items/skill_books.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::app::reply {

using hand::JewelUse;
using feedback::LOG_GOLD;
using feedback::LOG_RED;

using items::skill_taught_by;

namespace {

namespace client = ovrid_client::client;
using client::NpcError;
using reply::concat;
using reply::Line;
using reply::log_red;

// Shared by buying, selling and moving; a move plays it on a refusal too.
constexpr std::string_view pick_sound = "pGetItem.wav";

// Turns a failed purchase into its line. The kinds that only make sense for other requests share
// one general text, and a lost session gives no line.
Line buy_error_line(const NpcError& error) {
  switch (error.kind()) {
    case NpcError::NoShopOpen: return "商店已经关闭";
    case NpcError::Refused: return "买不了：金币或存货不够，或背包没有空位";
    case NpcError::NoAnswer: return "商店没有回应";
    case NpcError::NothingInShopSlot:
    case NpcError::Dead:
    case NpcError::NoSuchNpc:
    case NpcError::NotAnNpc:
    case NpcError::TooFar:
    case NpcError::RequestPending: return "没有买到";
    case NpcError::NotInWorld:
    case NpcError::ClientStopped: return std::nullopt;
  }
  // Reached only by a value without a case above.
  return std::nullopt;
}

// Unlike buying, an empty slot has a text of its own here, because the slot is the player's item,
// while a refusal falls under the general text.
Line sell_error_line(const NpcError& error) {
  switch (error.kind()) {
    case NpcError::NoShopOpen: return "商店已经关闭";
    case NpcError::NothingInShopSlot: return "物品已经不在原处";
    case NpcError::NoAnswer: return "商店没有收下这件物品";
    case NpcError::Refused:
    case NpcError::Dead:
    case NpcError::NoSuchNpc:
    case NpcError::NotAnNpc:
    case NpcError::TooFar:
    case NpcError::RequestPending: return "没有卖出";
    case NpcError::NotInWorld:
    case NpcError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// UsePending gives no line here, though jewel_error_line has one for it.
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

// The same error type as use_error_line, worded for a jewel applied to another item. A refusal
// here means the jewel has no more effect on that item, and a pending use is reported.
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

// The mix's name goes into most texts, so chaos mixes and pet revival share this function. With
// mix "X", a missing answer reads "X没有完成".
Line mix_error_line(const NpcError& error, std::string_view mix) {
  switch (error.kind()) {
    case NpcError::Dead: return concat({"已经死了，不能", mix});
    case NpcError::NoShopOpen: return "窗口已经关闭";
    case NpcError::NoAnswer: return concat({mix, "没有完成"});
    case NpcError::NotInWorld:
    case NpcError::ClientStopped: return std::nullopt;
    // Any other kind counts as a rejection, so a kind added later gets this text without a change
    // here.
    default: return concat({mix, "被拒绝"});
  }
}

// The MoveItem handler returns before asking for a line on NotInWorld and ClientStopped, so the
// two empty cases below repeat its rule for any other caller.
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

// Causes the player can act on have their own text; walking, an NPC target, a swing without reply
// and a superseded cast share a general one.
Line skill_error_line(const client::AttackError& error) {
  switch (error.kind()) {
    case client::AttackError::Dead: return "已经死了，不能施放技能";
    case client::AttackError::TargetNotInView: return "目标不在视野内";
    case client::AttackError::TargetOutOfReach: return "目标不在施法范围内";
    case client::AttackError::NoSuchSkill: return "没有这个辅助技能";
    case client::AttackError::NotEnoughMp: return "魔法值不够";
    case client::AttackError::Walking:
    case client::AttackError::TargetIsNpc:
    case client::AttackError::NoReplyToSwing:
    case client::AttackError::Superseded: return "技能没有施放";
    case client::AttackError::NotInWorld:
    case client::AttackError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

// For handlers that choose their text in place instead of through an error line function. These
// are the same two kinds for which the NPC functions above return no line.
bool is_quiet(const NpcError& error) { return error == NpcError::NotInWorld || error == NpcError::ClientStopped; }

// The two low option bits, and 4 more for the extra option.
int option_level(std::uint8_t option_bits, std::uint8_t flags) {
  // The result runs from 0 to 7. Option bits 0x02 with flags 0x40 give 2 + 4 = 6, which the jewel
  // handler shows as 4 * 6 = 24. Higher option bits are masked off and do not disturb the sum.
  return (option_bits & 0x03) + ((flags & 0x40) != 0 ? 4 : 0);
}

constexpr std::uint8_t potion_group = 14;

// The made item's name in the mix window: its name in the item attributes, or its code.
std::string built_in_item_name(const ovrid_client::proto::msg::ItemRecord& item) {
  // An item without a name still gets a readable text: group 12, index 15 becomes "物品 12,15".
  if (const auto name = tables::built_in_client_tables().item_attrs->name(item.code())) return std::string(*name);
  return "物品 " + std::to_string(item.group) + "," + std::to_string(item.index);
}

}  // namespace

void on(GuiState& gui, const O::Buy& done) {
  const auto& result = done.result;
  // Cleared before the result is looked at, so a refused purchase does not leave the shop marked
  // as waiting.
  gui.requests.shop_in_flight.reset();
  if (result) {
    sound::enqueue_sound(gui.audio, pick_sound);
  } else {
    log_red(gui, buy_error_line(result.error()));
  }
}

void on(GuiState& gui, const O::Sell& done) {
  const auto& result = done.result;
  // Buying and selling share this one in-flight mark, and either answer clears it.
  gui.requests.shop_in_flight.reset();
  if (result) {
    sound::enqueue_sound(gui.audio, pick_sound);
  } else {
    log_red(gui, sell_error_line(result.error()));
  }
}

// A failure only logs. On success the item itself decides the effect: a sound for potion group
// indexes 0 to 9, a gold line for an item that teaches a skill, and nothing for the rest.
void on(GuiState& gui, const O::UseItem& done) {
  const auto& item = done.item;
  const auto& result = done.result;
  if (!result) {
    log_red(gui, use_error_line(result.error()));
    return;
  }
  if (item.group == potion_group && item.index == 0) {
    sound::enqueue_sound(gui.audio, "pEatApple.wav");
  } else if (item.group == potion_group && item.index >= 1 && item.index <= 9) {
    // Index 0 was taken by the branch above, so 1 to 9 share the drinking sound.
    sound::enqueue_sound(gui.audio, "pDrink.wav");
  } else if (auto skill = skill_taught_by(item)) {
    gui.log.push_string(concat({"学会了", *skill}), LOG_GOLD);
  }
}

// Reports what a jewel did by comparing the target item before and after. The state before was
// saved in hands.jewel_use, since the answer carries only the item as it is now.
void on(GuiState& gui, const O::UseItemOn& done) {
  const auto& result = done.result;
  // Taking the value out also empties the slot, on success and failure alike, so one saved use is
  // reported at most once. Without a saved use there is nothing to compare, and even an error
  // stays silent.
  std::optional<JewelUse> used = std::exchange(gui.hands.jewel_use, std::nullopt);
  if (!used) return;
  if (!result) {
    log_red(gui, jewel_error_line(result.error()));
    return;
  }
  sound::enqueue_sound(gui.audio, "eGem.wav");
  // Building the new state as a JewelUse gives it the same fields as the saved one, so level,
  // option bits and flags compare directly.
  const JewelUse now = JewelUse::of(used->item_name, *result);
  const int old_option = option_level(used->option_bits, used->flags);
  const int new_option = option_level(now.option_bits, now.flags);
  const std::string& name = used->item_name;
  // Level is tested before option, so one answer logs at most one line: going from +6 to +7 with a
  // changed option mentions only the level. If neither differs, the sound is the only effect.
  if (now.level > used->level) {
    gui.log.push_string(name + " 升到了 +" + std::to_string(now.level), LOG_GOLD);
  } else if (now.level < used->level) {
    gui.log.push_string(name + " 降到了 +" + std::to_string(now.level), LOG_RED);
  } else if (new_option > old_option) {
    // The text shows four points for each option step: moving from 2 to 3 logs 12.
    gui.log.push_string(name + " 追加到了 " + std::to_string(4 * new_option), LOG_GOLD);
  } else if (new_option < old_option) {
    gui.log.push_string(name + " 追加降到了 " + std::to_string(4 * new_option), LOG_RED);
  }
}

// Common path of the chaos mix and pet revival. An error only logs a line and leaves the box
// outcome as it was; a finished mix, made or failed, sets the outcome, plays two sounds and logs.
// The caller supplies the naming function and the mix's name.
void mix_reply(GuiState& gui, const vocab::outcome::Result<vocab::outcome::MixResult, NpcError>& result, const ItemNamer& item_name,
               std::string_view mix) {
  // Cleared ahead of the error return, so every answer ends the wait.
  gui.requests.mix_in_flight = false;
  if (!result) {
    log_red(gui, mix_error_line(result.error(), mix));
    return;
  }
  std::visit(vocab::Overloaded{
                 [&](const vocab::outcome::MixResult::Made& made) {
                   std::string name = item_name(made.item);
                   // The name is copied here, not moved, because the log line below still needs
                   // it.
                   gui.dialogs.box_outcome = mix::BoxOutcome{true, name};
                   sound::enqueue_sound(gui.audio, "eMix.wav");
                   sound::enqueue_sound(gui.audio, "eGem.wav");
                   gui.log.push_string(concat({mix, "成功：", name}), LOG_GOLD);
                 },
                 [&](const vocab::outcome::MixResult::Failed&) {
                   // A failed mix is a valid answer, not an error: it has an outcome to show, with
                   // an empty item name.
                   gui.dialogs.box_outcome = mix::BoxOutcome{false, {}};
                   sound::enqueue_sound(gui.audio, "eMix.wav");
                   sound::enqueue_sound(gui.audio, "eBreak.wav");
                   gui.log.push_string(concat({mix, "失败"}), LOG_RED);
                 },
             },
             result->v);
}

void on(GuiState& gui, const O::ChaosMix& done) {
  // The window may have closed before the answer arrived; mix_name then receives null.
  const vocab::NpcWindow* open = gui.npc_window ? &gui.npc_window->window : nullptr;
  mix_reply(gui, done.result, built_in_item_name, vocab::mix_name(open));
}

// The name is fixed, so unlike the chaos mix it does not depend on the open window.
void on(GuiState& gui, const O::RevivePet& done) {
  mix_reply(gui, done.result, built_in_item_name, vocab::revive_mix_name);
}

void on(MessageLog& log, const O::RestorePets& done) {
  const auto& result = done.result;
  // The quiet check must come after the success test, as error() may only be read on a failed
  // result.
  if (result || is_quiet(result.error())) return;
  log.push(result.error() == NpcError::NoShopOpen ? "驯兽师的窗口已经关闭" : "没有恢复成功", LOG_RED);
}

void on(MessageLog& log, const O::WarehouseZen& done) {
  const auto& result = done.result;
  if (result || is_quiet(result.error())) return;
  const NpcError& error = result.error();
  // Only a closed window and a refusal have their own text; the remaining kinds, past the quiet
  // ones, share the last.
  log.push(error == NpcError::NoShopOpen ? "仓库已经关闭"
           : error == NpcError::Refused  ? "存取不了：金币不够，或超出上限"
                                         : "没有存取成功",
           LOG_RED);
}

void on(GuiState& gui, const O::MoveItem& done) {
  const auto& result = done.result;
  // Comes before the early return below, so a move cut off by a lost session is no longer marked
  // as waiting.
  gui.requests.move_in_flight.reset();
  // These two kinds skip the sound as well as the line; other failures get both.
  if (!result && (result.error() == client::MoveItemError::NotInWorld ||
                  result.error() == client::MoveItemError::ClientStopped)) {
    return;
  }
  // The item drops back into place either way.
  sound::enqueue_sound(gui.audio, pick_sound);
  if (!result) log_red(gui, move_error_line(result.error()));
}

void on(pending::Requests& requests, MessageLog& log, const O::AddPoint& done) {
  const auto& result = done.result;
  // Cleared for each answer, whether or not it produces a line.
  requests.add_point_in_flight = false;
  if (result) return;
  // The two tests exclude each other, and any other error ends the wait without a line.
  if (result.error() == client::AddPointError::NoPoints) log.push("没有可用的升级点数", LOG_RED);
  if (result.error() == client::AddPointError::NotConfirmed) log.push("加点没有回应", LOG_RED);
}

void on(MessageLog& log, const O::Skill& done) {
  const auto& result = done.result;
  // A successful cast adds nothing to the log here.
  if (!result) feedback::log_red(log, skill_error_line(result.error()));
}

}  // namespace ovrid_gui::app::reply
