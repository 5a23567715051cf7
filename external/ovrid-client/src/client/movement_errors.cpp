/*
 * Turns the errors of walking, facing, attacking, teleporting, picking up, gate moves and the
 * merle into text. Each kind maps to a phrase through the overload of text for its enum. Most
 * to_string methods return that phrase unchanged; the walk error alone adds details from its
 * payload, such as the map or the blocked tile.
 */
#include "ovrid_client/client/movement_errors.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

namespace {

using namespace texts;

// The phrases for NoTerrain and Blocked are short forms: WalkError::to_string builds its own text
// for both, with the numbers filled in. The phrase for Interrupted serves there as the head before
// the reason.
std::string_view text(WalkErrorKind kind) {
  switch (kind) {
    using enum WalkErrorKind;
    case NotInWorld: return not_in_world;
    case NoSteps: return "no steps";
    case NoTerrain: return "no terrain for map";
    case Blocked: return "step hits blocked";
    case Interrupted: return "interrupted";
    case Superseded: return "superseded by a newer walk";
    case Dead: return dead;
    case HeldInPlace: return "held in place";
    case ClientStopped: return client_stopped;
  }
  return {};
}

// These are the details behind "interrupted". A walk whose reply is lost while the client has not
// stopped is reported as Disconnected by the request procedure.
std::string_view text(WalkInterruption why) {
  switch (why) {
    case WalkInterruption::Relocated: return "relocated";
    case WalkInterruption::Disconnected: return "disconnected";
  }
  return {};
}

// Facing is refused during a walk, but this list has no phrase for being dead, unlike those for
// attacks and teleports.
std::string_view text(FaceErrorKind kind) {
  switch (kind) {
    using enum FaceErrorKind;
    case NotInWorld: return not_in_world;
    case Walking: return walking;
    case ClientStopped: return client_stopped;
  }
  return {};
}

// Swings and casts share this family: a pending cast is answered with the same error type.
// TargetNotInView and TargetOutOfReach are separate cases, one for a target that isn't seen and
// one for a target that is too far to hit.
std::string_view text(AttackErrorKind kind) {
  switch (kind) {
    using enum AttackErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case Walking: return walking;
    case TargetNotInView: return "target not in view";
    case TargetIsNpc: return "target is an NPC";
    case TargetOutOfReach: return "target out of reach";
    case NoSuchSkill: return "no such skill to cast";
    case NotEnoughMp: return not_enough_mp;
    case NoReplyToSwing: return "no reply to the swing";
    case Superseded: return "superseded by a newer attack";
    case ClientStopped: return client_stopped;
  }
  return {};
}

// Most of these name a condition of the character or the tile; NotLanded is the one phrase for a
// teleport that the server did not carry out, whether it refused or stayed silent.
std::string_view text(TeleportErrorKind kind) {
  switch (kind) {
    using enum TeleportErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case NotLearned: return "瞬间移动 not learned";
    case NotEnoughMp: return not_enough_mp;
    case InSafeZone: return "in a safe zone";
    case TooFar: return too_far;
    case NotStandable: return "not a tile to stand on";
    case MovePending: return move_pending;
    case NotLanded: return "the server did not land us";
    case ClientStopped: return client_stopped;
  }
  return {};
}

// Refused and NoAnswer are distinct here, unlike in the teleport and gate lists, which have one
// phrase for both.
std::string_view text(PickUpErrorKind kind) {
  switch (kind) {
    using enum PickUpErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case Walking: return walking;
    case NothingThere: return "nothing there";
    case TooFar: return too_far;
    case PickUpPending: return "another pickup is on its way";
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

// GateMovePending has its own phrase instead of the shared one for moves, so the text tells a gate
// move from a teleport or an item move.
std::string_view text(MoveGateErrorKind kind) {
  switch (kind) {
    using enum MoveGateErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case Walking: return walking;
    case GateMovePending: return "another gate move is on its way";
    case NotMoved: return "the server did not move us";
    case ClientStopped: return client_stopped;
  }
  return {};
}

// NoMerle concerns the equipment and NoMerleTarget the order given, so a caller can tell which of
// the two to change.
std::string_view text(PetErrorKind kind) {
  switch (kind) {
    using enum PetErrorKind;
    case NotInWorld: return not_in_world;
    case NoMerle: return "no merle in the left hand";
    case NoMerleTarget: return "no target for the merle";
    case ClientStopped: return client_stopped;
  }
  return {};
}

}  // namespace

// Each case with a payload reads the type that belongs to its kind. std::get throws on any other
// type, so the kind and the payload have to be set together.
std::string WalkError::to_string() const {
  switch (kind()) {
    // Map 3 gives "no terrain for map 3".
    case NoTerrain:
      return "no terrain for map " + std::to_string(std::get<WalkTerrainMissing>(payload()).map);
    // Step 4 at x 120 and y 87 gives "step 4 hits blocked (120,87)".
    case Blocked: {
      const auto& at = std::get<WalkBlockedStep>(payload());
      return "step " + std::to_string(at.step) + " hits blocked (" + std::to_string(at.x) + "," +
             std::to_string(at.y) + ")";
    }
    // Both parts come from the phrase tables above, as in "interrupted: relocated".
    case Interrupted: return with_detail(text(kind()), text(std::get<WalkInterruption>(payload())));
    // The default takes the kinds without details. A new kind with a payload would also land here
    // and lose its details without a compiler warning about the switch.
    default: return std::string{text(kind())};
  }
}

std::string FaceError::to_string() const { return std::string{text(kind())}; }
std::string AttackError::to_string() const { return std::string{text(kind())}; }
std::string TeleportError::to_string() const { return std::string{text(kind())}; }
std::string PickUpError::to_string() const { return std::string{text(kind())}; }
std::string MoveGateError::to_string() const { return std::string{text(kind())}; }
std::string PetError::to_string() const { return std::string{text(kind())}; }

}  // namespace ovrid_client::client
