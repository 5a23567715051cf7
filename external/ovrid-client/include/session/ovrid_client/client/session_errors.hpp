#pragma once
// Reply errors of the character list, the world check and the update service; shape as in
// ovrid_client/error_family.hpp.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::client {

enum class EnterErrorKind : std::uint8_t { NotChoosing, NoSuchCharacter, ClientStopped };

struct EnterError : ErrorFamily<EnterErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum EnterErrorKind;
  static constexpr std::size_t kind_count = 3;
  [[nodiscard]] std::string to_string() const;
};

// Refused without payload is the server's refusal without a text.
enum class DeleteCharacterErrorKind : std::uint8_t {
  NotAtCharacterList, NoSuchCharacter, Refused, NoAnswer, ClientStopped,
};

struct DeleteCharacterError : ErrorFamily<DeleteCharacterErrorKind, std::string> {
  using ErrorFamily::ErrorFamily;
  using enum DeleteCharacterErrorKind;
  static constexpr std::size_t kind_count = 5;

  [[nodiscard]] static DeleteCharacterError refused(std::string text) { return {Refused, std::move(text)}; }
  [[nodiscard]] std::string to_string() const;
};

enum class StateErrorKind : std::uint8_t { NotInWorld, ClientStopped };

struct StateError : ErrorFamily<StateErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum StateErrorKind;
  static constexpr std::size_t kind_count = 2;
  [[nodiscard]] std::string to_string() const;
};

// Refused without payload is the server's refusal without a text.
enum class CreateCharacterErrorKind : std::uint8_t {
  NotAtCharacterList, BadName, SlotsFull, NameTaken, Refused, NoAnswer, ClientStopped,
};

struct CreateCharacterError : ErrorFamily<CreateCharacterErrorKind, proto::NameError, std::string> {
  using enum CreateCharacterErrorKind;
  static constexpr std::size_t kind_count = 7;

  constexpr CreateCharacterError(Kind kind) : ErrorFamily{bare(kind, {BadName})} {}
  [[nodiscard]] static CreateCharacterError bad_name(proto::NameError why) { return {BadName, std::move(why)}; }
  [[nodiscard]] static CreateCharacterError refused(std::string text) { return {Refused, std::move(text)}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

// Answered in every session state, so the first variant is NotConnected; NoAnswer is the handle's
// own limit for the two update commands, not a pending-reply time-out.
enum class UpdateServiceErrorKind : std::uint8_t { NotConnected, NoAnswer, BuildGone, Busy, BadRequest, ClientStopped };

struct UpdateServiceError : ErrorFamily<UpdateServiceErrorKind, std::chrono::milliseconds> {
  using enum UpdateServiceErrorKind;
  static constexpr std::size_t kind_count = 6;

  constexpr UpdateServiceError(Kind kind) : ErrorFamily{bare(kind, {Busy})} {}
  // The payload is how long the server asks us to wait.
  [[nodiscard]] static UpdateServiceError busy(std::chrono::milliseconds retry_in) { return {Busy, retry_in}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::client
