/*
 * Gives each movement command its own error type, built from an enum of kinds and the ErrorFamily
 * base. The using enum lines lift the enumerators into the struct, so callers write
 * AttackError::Dead although several families have a Dead. Only WalkError adds payloads, which its
 * named factories attach; the other families consist of a kind alone. Numbers are local to a
 * family: ClientStopped is 8 for a walk but 2 for facing, so compare kinds within one type only.
 */
#pragma once
// Reply errors of walking, facing, attacks, teleport, gates, pick-up and the pet; shape as in
// ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::client {

enum class WalkErrorKind : std::uint8_t {
  NotInWorld, NoSteps, NoTerrain, Blocked, Interrupted, Superseded, Dead, HeldInPlace, ClientStopped,
};

// Reached as WalkError::Interruption, apart from the server message and the client event that
// share its names.
enum class WalkInterruption : std::uint8_t { Relocated, Disconnected };

struct WalkTerrainMissing {
  std::uint8_t map = 0;
  friend bool operator==(const WalkTerrainMissing&, const WalkTerrainMissing&) = default;
};

// Both coordinates are bytes, so swapping x and y compiles unnoticed; keep the order step, x, y
// used by WalkError::blocked.
struct WalkBlockedStep {
  std::uint64_t step = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const WalkBlockedStep&, const WalkBlockedStep&) = default;
};

struct WalkError : ErrorFamily<WalkErrorKind, WalkTerrainMissing, WalkBlockedStep, WalkInterruption> {
  using enum WalkErrorKind;
  using Interruption = WalkInterruption;
  // Kept by hand: it is the last enumerator's value plus one, here ClientStopped at 8, so a new
  // kind must raise it.
  static constexpr std::size_t kind_count = 9;

  // Implicit, so a function can simply return WalkError::Dead. The listed kinds are the ones the
  // factories below build with a payload; a new kind with a payload belongs in this list and needs
  // a factory.
  constexpr WalkError(Kind kind) : ErrorFamily{bare(kind, {NoTerrain, Blocked, Interrupted})} {}
  [[nodiscard]] static WalkError no_terrain(std::uint8_t map) { return {NoTerrain, WalkTerrainMissing{map}}; }
  [[nodiscard]] static WalkError blocked(std::uint64_t step, std::uint8_t x, std::uint8_t y) {
    return {Blocked, WalkBlockedStep{step, x, y}};
  }
  // The payload separates the two causes, so a caller can tell a relocation from a lost connection
  // under the same Interrupted kind.
  [[nodiscard]] static WalkError interrupted(Interruption why) { return {Interrupted, why}; }

  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

enum class FaceErrorKind : std::uint8_t { NotInWorld, Walking, ClientStopped };

struct FaceError : ErrorFamily<FaceErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum FaceErrorKind;
  static constexpr std::size_t kind_count = 3;
  [[nodiscard]] std::string to_string() const;
};

// Superseded is 9 here but 5 in WalkErrorKind, so a raw number means nothing without its family.
enum class AttackErrorKind : std::uint8_t {
  NotInWorld, Dead, Walking, TargetNotInView, TargetIsNpc, TargetOutOfReach, NoSuchSkill, NotEnoughMp,
  NoReplyToSwing, Superseded, ClientStopped,
};

struct AttackError : ErrorFamily<AttackErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum AttackErrorKind;
  static constexpr std::size_t kind_count = 11;
  [[nodiscard]] std::string to_string() const;
};

enum class TeleportErrorKind : std::uint8_t {
  NotInWorld, Dead, NotLearned, NotEnoughMp, InSafeZone, TooFar, NotStandable, MovePending, NotLanded,
  ClientStopped,
};

struct TeleportError : ErrorFamily<TeleportErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum TeleportErrorKind;
  static constexpr std::size_t kind_count = 10;
  [[nodiscard]] std::string to_string() const;
};

enum class PickUpErrorKind : std::uint8_t {
  NotInWorld, Dead, Walking, NothingThere, TooFar, PickUpPending, Refused, NoAnswer, ClientStopped,
};

struct PickUpError : ErrorFamily<PickUpErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum PickUpErrorKind;
  static constexpr std::size_t kind_count = 9;
  [[nodiscard]] std::string to_string() const;
};

enum class MoveGateErrorKind : std::uint8_t { NotInWorld, Dead, Walking, GateMovePending, NotMoved, ClientStopped };

struct MoveGateError : ErrorFamily<MoveGateErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum MoveGateErrorKind;
  static constexpr std::size_t kind_count = 6;
  [[nodiscard]] std::string to_string() const;
};

enum class PetErrorKind : std::uint8_t { NotInWorld, NoMerle, NoMerleTarget, ClientStopped };

// Has no kind for a missing or refusing answer, unlike PickUpError with NoAnswer and Refused.
struct PetError : ErrorFamily<PetErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum PetErrorKind;
  static constexpr std::size_t kind_count = 4;
  [[nodiscard]] std::string to_string() const;
};

}  // namespace ovrid_client::client
