/*
 * Gives the errors of NPC dealings, item moves, item use and point spending their texts. Each
 * to_string hands its kind to the overload of text for that enum, and the phrase it gets back is
 * the whole message. No payload is read here, so a refusal reads just "refused", without a reason.
 */
#include "ovrid_client/client/item_errors.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

namespace {

using namespace texts;

// The returned view points to constant text with static storage, so it stays valid after the error
// is gone.
std::string_view text(NpcErrorKind kind) {
  switch (kind) {
    using enum NpcErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case NoSuchNpc: return "no such NPC in view";
    case NotAnNpc: return "not an NPC";
    case TooFar: return too_far;
    case RequestPending: return request_pending;
    case NoShopOpen: return "no shop open";
    case NothingInShopSlot: return "the shop has nothing there";
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

// NoBoxOpen covers three windows with one phrase, so the text does not tell which of them the move
// needed.
std::string_view text(MoveItemErrorKind kind) {
  switch (kind) {
    using enum MoveItemErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case NothingInSlot: return nothing_in_slot;
    case SlotWorn: return "that slot is worn already";
    case NoBoxOpen: return "no warehouse, chaos machine or trade open";
    case MovePending: return move_pending;
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

// Refused and NoAnswer stay apart: the first reports a rejection, the second that no answer came.
std::string_view text(UseItemErrorKind kind) {
  switch (kind) {
    using enum UseItemErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case NothingInSlot: return nothing_in_slot;
    case UsePending: return "another use is on its way";
    case NoAnswer: return no_answer;
    case Refused: return refused;
    case ClientStopped: return client_stopped;
  }
  return {};
}

// There is no separate phrase for a refusal or for silence here; NotConfirmed is the one text for
// a point that the server did not grant.
std::string_view text(AddPointErrorKind kind) {
  switch (kind) {
    using enum AddPointErrorKind;
    case NotInWorld: return not_in_world;
    case NoPoints: return "no points to spend";
    case PointPending: return "another point is on its way";
    case NotConfirmed: return "the server did not confirm the point";
    case ClientStopped: return client_stopped;
  }
  return {};
}

}  // namespace

// The phrase is copied into a string because callers receive an owned text.
std::string NpcError::to_string() const { return std::string{text(kind())}; }
std::string MoveItemError::to_string() const { return std::string{text(kind())}; }
std::string UseItemError::to_string() const { return std::string{text(kind())}; }
std::string AddPointError::to_string() const { return std::string{text(kind())}; }

}  // namespace ovrid_client::client
