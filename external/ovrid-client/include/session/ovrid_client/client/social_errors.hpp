/*
 * Defines one small value type per command family, pairing a kind enum with whatever detail that
 * kind needs. Trade and party errors are a kind alone, while guild, friend and letter errors also
 * have kinds built by a named factory that takes the detail. A letter refusal nests inside a
 * friend error, so a server reason travels as the payload of NotSent. Each type turns itself into
 * text through its own to_string().
 */
#pragma once
// Reply errors of chat, trade, guild, party, friends and letters, with the server's reasons for an
// unsent letter; shape as in ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/data/guild_name_error.hpp"
#include "ovrid_client/error_family.hpp"
#include "ovrid_client/proto/chat_error.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::client {

// The chat family lives with the text checks that decide most of its variants.
using proto::ChatError;

enum class TradeErrorKind : std::uint8_t {
  NotInWorld, Dead, NoSuchPlayer, TradePending, NoTradeOpen, NotEnoughZen, NoAnswer, ClientStopped,
};

struct TradeError : ErrorFamily<TradeErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum TradeErrorKind;
  // Kept by hand: adding or removing an enumerator above means changing this number too.
  static constexpr std::size_t kind_count = 8;
  [[nodiscard]] std::string to_string() const;
};

enum class GuildErrorKind : std::uint8_t {
  NotInWorld, NoSuchPlayer, NotGuildMaster, InGuildAlready, NoJoinRequest, BadName, RequestPending, Refused,
  NoAnswer, ClientStopped,
};

struct GuildError : ErrorFamily<GuildErrorKind, data::GuildNameError> {
  using enum GuildErrorKind;
  static constexpr std::size_t kind_count = 10;

  // Not explicit, so a plain enumerator such as NoAnswer converts to a GuildError; BadName goes
  // through bad_name(), which supplies the reason.
  constexpr GuildError(Kind kind) : ErrorFamily{bare(kind, {BadName})} {}
  [[nodiscard]] static GuildError bad_name(data::GuildNameError why) { return {BadName, why}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

enum class PartyErrorKind : std::uint8_t { NotInWorld, NotInParty, NotLeader, NoSuchMember, NoInvitation, ClientStopped };

struct PartyError : ErrorFamily<PartyErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum PartyErrorKind;
  static constexpr std::size_t kind_count = 6;
  [[nodiscard]] std::string to_string() const;
};

// The server's reason why a letter was not sent.
enum class LetterRefusalKind : std::uint8_t { Failed, InboxFull, NoSuchCharacter, ToSelf, LevelTooLow, NotEnoughZen, Other };

struct LetterRefusal : ErrorFamily<LetterRefusalKind, std::uint8_t> {
  using enum LetterRefusalKind;
  static constexpr std::size_t kind_count = 7;

  constexpr LetterRefusal(Kind kind) : ErrorFamily{bare(kind, {Other})} {}
  // Keeps the raw code beside the kind, so other(9) and other(12) share the kind Other but stay
  // distinguishable.
  [[nodiscard]] static LetterRefusal other(std::uint8_t code) { return {Other, code}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

// NotEnoughZen and Failed also exist in LetterRefusalKind; those are separate values, reaching a
// caller only wrapped in NotSent.
enum class FriendErrorKind : std::uint8_t {
  NotInWorld, NoFriendRequest, BadText, NotEnoughZen, NoSuchLetter, RequestPending, NotSent, Failed, NoAnswer,
  ClientStopped,
};

struct FriendError : ErrorFamily<FriendErrorKind, proto::TextError, LetterRefusal> {
  using enum FriendErrorKind;
  static constexpr std::size_t kind_count = 10;

  constexpr FriendError(Kind kind) : ErrorFamily{bare(kind, {BadText, NotSent})} {}
  [[nodiscard]] static FriendError bad_text(proto::TextError why) { return {BadText, std::move(why)}; }
  // A bare refusal kind converts on the way in, so not_sent(LetterRefusal::InboxFull) yields
  // NotSent carrying InboxFull.
  [[nodiscard]] static FriendError not_sent(LetterRefusal why) { return {NotSent, why}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::client
