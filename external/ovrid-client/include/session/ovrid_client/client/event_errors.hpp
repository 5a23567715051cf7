/*
 * Failures come back in two layers for the two entry requests: an outer error says how the request
 * ended, and its Refused kind carries an inner refusal with the server's reason. The inner type in
 * turn keeps a raw byte under Other. Callers therefore test the outer kind first and read the
 * refusal only for Refused. The event-tier question has a single flat error without a payload.
 */
#pragma once
// Reply errors of the Castle and Square entries and of the event-tier question, with the
// server's refusal reasons; shape as in ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::client {

// The server's reason for refusing a Castle entry; each displays as its own name.
enum class CastleEntryRefusalKind : std::uint8_t { NoCloak, NotOpen, TooHigh, TooLow, Full, Outlaw, Other };

struct CastleEntryRefusal : ErrorFamily<CastleEntryRefusalKind, std::uint8_t> {
  using enum CastleEntryRefusalKind;
  // Must equal the number of enumerators in the kind enum, here NoCloak to Other; change both
  // together.
  static constexpr std::size_t kind_count = 7;

  // Not explicit, so a plain kind converts by itself: refused(CastleEntryRefusal::Full) builds the
  // inner value in place. Other is listed because it needs its code byte and is built through
  // other().
  constexpr CastleEntryRefusal(Kind kind) : ErrorFamily{bare(kind, {Other})} {}
  [[nodiscard]] static CastleEntryRefusal other(std::uint8_t code) { return {Other, code}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

// NoCloakInSlot stands apart from the server's NoCloak, which arrives inside Refused.
enum class CastleEntryErrorKind : std::uint8_t {
  NotInWorld, Dead, EntryPending, NoCloakInSlot, Refused, NoAnswer, ClientStopped,
};

struct CastleEntryError : ErrorFamily<CastleEntryErrorKind, CastleEntryRefusal> {
  using enum CastleEntryErrorKind;
  static constexpr std::size_t kind_count = 7;

  constexpr CastleEntryError(Kind kind) : ErrorFamily{bare(kind, {Refused})} {}
  [[nodiscard]] static CastleEntryError refused(CastleEntryRefusal why) { return {Refused, why}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

// The server's reason for refusing a Square entry; each displays as its own name.
enum class SquareEntryRefusalKind : std::uint8_t { NoTicket, NotOpen, TooHigh, TooLow, Full, Outlaw, Other };

struct SquareEntryRefusal : ErrorFamily<SquareEntryRefusalKind, std::uint8_t> {
  using enum SquareEntryRefusalKind;
  static constexpr std::size_t kind_count = 7;

  constexpr SquareEntryRefusal(Kind kind) : ErrorFamily{bare(kind, {Other})} {}
  [[nodiscard]] static SquareEntryRefusal other(std::uint8_t code) { return {Other, code}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

enum class SquareEntryErrorKind : std::uint8_t {
  NotInWorld, Dead, EntryPending, NoTicketInSlot, Refused, NoAnswer, ClientStopped,
};

struct SquareEntryError : ErrorFamily<SquareEntryErrorKind, SquareEntryRefusal> {
  using enum SquareEntryErrorKind;
  static constexpr std::size_t kind_count = 7;

  constexpr SquareEntryError(Kind kind) : ErrorFamily{bare(kind, {Refused})} {}
  // Wraps the whole refusal, so other(9) passed here keeps its 9 readable inside the outer error.
  [[nodiscard]] static SquareEntryError refused(SquareEntryRefusal why) { return {Refused, why}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

enum class EventInfoErrorKind : std::uint8_t { NotInWorld, QuestionPending, NoSuchTier, NoAnswer, ClientStopped };

// No kind carries data, so the base constructors serve directly, without a bare() check or
// factories.
struct EventInfoError : ErrorFamily<EventInfoErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum EventInfoErrorKind;
  static constexpr std::size_t kind_count = 5;
  [[nodiscard]] std::string to_string() const;
};

}  // namespace ovrid_client::client
