/*
 * Turns trade, guild, party, letter and friend errors into text. Each kind has a fixed phrase in
 * an overload of text(), and the to_string methods add detail from the payload for a bad guild
 * name, a bad text, a letter not sent and a refusal with a code. A friend error can hold a
 * LetterRefusal, so its text is built from that refusal's own to_string. The kind must match the
 * payload type, as std::get throws otherwise.
 */
#include "ovrid_client/client/social_errors.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

namespace {

using namespace texts;

std::string_view text(TradeErrorKind kind) {
  switch (kind) {
    using enum TradeErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case NoSuchPlayer: return no_such_player;
    case TradePending: return "a trade or an offer is on its way";
    case NoTradeOpen: return "no trade open";
    case NotEnoughZen: return not_enough_zen;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  // Only a value outside the enumerators gets here and gives an empty text; the same holds for the
  // other overloads below. A new kind needs its own case, or its error reads as nothing.
  return {};
}

std::string_view text(GuildErrorKind kind) {
  switch (kind) {
    using enum GuildErrorKind;
    case NotInWorld: return not_in_world;
    case NoSuchPlayer: return no_such_player;
    case NotGuildMaster: return "not a guild's master";
    case InGuildAlready: return "in a guild already";
    case NoJoinRequest: return "no one asks to join";
    case BadName: return "bad name";
    case RequestPending: return request_pending;
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(PartyErrorKind kind) {
  switch (kind) {
    using enum PartyErrorKind;
    case NotInWorld: return not_in_world;
    case NotInParty: return "not in a party";
    case NotLeader: return "not the party's leader";
    case NoSuchMember: return "no such party member";
    case NoInvitation: return "no one asks us into a party";
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(LetterRefusalKind kind) {
  switch (kind) {
    using enum LetterRefusalKind;
    case Failed: return "failed";
    case InboxFull: return "their inbox is full";
    case NoSuchCharacter: return "no such character";
    case ToSelf: return "to ourselves";
    case LevelTooLow: return "their level is too low";
    case NotEnoughZen: return not_enough_zen;
    // The bare phrase; LetterRefusal::to_string handles this kind first, to add the number.
    case Other: return refused;
  }
  return {};
}

std::string_view text(FriendErrorKind kind) {
  switch (kind) {
    using enum FriendErrorKind;
    case NotInWorld: return not_in_world;
    case NoFriendRequest: return "no one asks to be our friend";
    case BadText: return "bad text";
    case NotEnoughZen: return not_enough_zen;
    case NoSuchLetter: return "no such letter";
    case RequestPending: return request_pending;
    case NotSent: return "not sent";
    case Failed: return "failed";
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

}  // namespace

std::string TradeError::to_string() const { return std::string{text(kind())}; }

std::string GuildError::to_string() const {
  // The payload of BadName is a GuildNameError, which explains what is wrong with the name.
  if (kind() == BadName) return with_detail(text(kind()), std::get<data::GuildNameError>(payload()).to_string());
  return std::string{text(kind())};
}

std::string PartyError::to_string() const { return std::string{text(kind())}; }

std::string LetterRefusal::to_string() const {
  // Keeps the byte for a refusal without a phrase of its own: a payload of 7 reads "refused (7)".
  // std::to_string widens the byte to an int, so it appears as a number and not as a character.
  if (kind() == Other) return "refused (" + std::to_string(std::get<std::uint8_t>(payload())) + ")";
  return std::string{text(kind())};
}

// Two kinds carry a payload of a different type each, so each case reads only its own. A letter
// refused for a full inbox joins "not sent" with "their inbox is full", and one refused with code
// 7 joins it with "refused (7)".
std::string FriendError::to_string() const {
  switch (kind()) {
    case BadText: return with_detail(text(kind()), std::get<proto::TextError>(payload()).to_string());
    case NotSent: return with_detail(text(kind()), std::get<LetterRefusal>(payload()).to_string());
    default: return std::string{text(kind())};
  }
}

}  // namespace ovrid_client::client
