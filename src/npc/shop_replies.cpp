// The shop's, the mixes' and the trainer's answers. Lines are red unless a case says otherwise.

#include <string>

#include "feedback/reply_line.hpp"
#include "items/item_name.hpp"
#include "npc/replies.hpp"
#include "tables/client_tables.hpp"
#include "vocab/overloaded.hpp"

namespace ovrid_gui::npc {

namespace {

namespace client = ovrid_client::client;
using client::NpcError;
using feedback::concat;
using feedback::Line;
using feedback::LOG_GOLD;
using feedback::LOG_RED;

constexpr std::string_view pick_sound = "pGetItem.wav";

// Picks the line for a failed purchase. Kinds without wording of their own share "没有买到", and an
// empty Line means no message.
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
  return std::nullopt;
}

// Same scheme as buy_error_line, but here an empty slot gets its own wording and a refusal falls
// into the shared line; for a purchase it is the other way round.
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

Line mix_error_line(const NpcError& error, std::string_view mix) {
  switch (error.kind()) {
    case NpcError::Dead: return concat({"已经死了，不能", mix});
    case NpcError::NoShopOpen: return "窗口已经关闭";
    case NpcError::NoAnswer: return concat({mix, "没有完成"});
    case NpcError::NotInWorld:
    case NpcError::ClientStopped: return std::nullopt;
    // Unlike the shop's switches this one has a default, so Refused, TooFar, RequestPending and
    // any kind added later read as a rejection.
    default: return concat({mix, "被拒绝"});
  }
}

// The same two kinds for which the error line functions return an empty Line; the pet restoring
// reply needs the test because it picks its text directly.
bool is_quiet(const NpcError& error) { return error == NpcError::NotInWorld || error == NpcError::ClientStopped; }

// The made item's name in the mix window, by the built-in item attributes.
std::string built_in_item_label(const ovrid_client::proto::msg::ItemRecord& item) {
  return items::item_label(item, tables::built_in_client_tables().item_attrs.get());
}

// A sale or a purchase: the shop's request is answered, and a done deal sounds.
template <class Result>
void shop_reply(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log,
                const Result& result, Line (*error_line)(const NpcError&)) {
  // One marker covers both a purchase and a sale. It is cleared on success and failure alike, or a
  // failed deal would go on looking unanswered.
  requests.shop_in_flight.reset();
  if (result) {
    // Success adds no log line, only the sound.
    sound::enqueue_sound(audio, pick_sound);
  } else {
    feedback::log_red(log, error_line(result.error()));
  }
}

}  // namespace

void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::Buy& done) {
  shop_reply(requests, audio, log, done.result, buy_error_line);
}

void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::Sell& done) {
  shop_reply(requests, audio, log, done.result, sell_error_line);
}

// Shared end of the chaos mix and the pet revival. An error leaves the box outcome untouched; a
// failed mix is not an error but a result, with its own outcome, sounds and line.
void mix_reply(pending::Requests& requests, NpcDialogs& dialogs, sound::SoundQueues& audio, feedback::MessageLog& log,
               const O::Result<O::MixResult, NpcError>& result, const ItemNamer& item_name, std::string_view mix) {
  // Cleared before the error return, so a rejected mix does not stay marked as running.
  requests.mix_in_flight = false;
  if (!result) {
    feedback::log_red(log, mix_error_line(result.error(), mix));
    return;
  }
  std::visit(vocab::Overloaded{
                 [&](const O::MixResult::Made& made) {
                   // Named once, so the outcome and the log carry the same text; with mix name X
                   // and item name Y the line is "X成功：Y".
                   std::string name = item_name(made.item);
                   dialogs.box_outcome = mix::BoxOutcome{true, name};
                   sound::enqueue_sound(audio, "eMix.wav");
                   sound::enqueue_sound(audio, "eGem.wav");
                   log.push_string(concat({mix, "成功：", name}), LOG_GOLD);
                 },
                 [&](const O::MixResult::Failed&) {
                   // A failure has no item to name, so the name stays empty.
                   dialogs.box_outcome = mix::BoxOutcome{false, {}};
                   sound::enqueue_sound(audio, "eMix.wav");
                   sound::enqueue_sound(audio, "eBreak.wav");
                   log.push_string(concat({mix, "失败"}), LOG_RED);
                 },
             },
             result->value);
}

void on(const std::optional<OpenNpcWindow>& window, pending::Requests& requests, NpcDialogs& dialogs,
        sound::SoundQueues& audio, feedback::MessageLog& log, const O::ChaosMix& done) {
  // The mix is named after the window open when the answer arrives, not after anything in `done`.
  mix_reply(requests, dialogs, audio, log, done.result, built_in_item_label, vocab::mix_name(open_kind(window)));
}

void on(pending::Requests& requests, NpcDialogs& dialogs, sound::SoundQueues& audio, feedback::MessageLog& log,
        const O::RevivePet& done) {
  // No window is passed in, so the mix name is a fixed one.
  mix_reply(requests, dialogs, audio, log, done.result, built_in_item_label, vocab::revive_mix_name);
}

void on(feedback::MessageLog& log, const O::RestorePets& done) {
  const auto& result = done.result;
  // The order matters: error() may be read only once `result` is known to hold no value. Success
  // is silent as well.
  if (result || is_quiet(result.error())) return;
  log.push(result.error() == NpcError::NoShopOpen ? "驯兽师的窗口已经关闭" : "没有恢复成功", LOG_RED);
}

}  // namespace ovrid_gui::npc
