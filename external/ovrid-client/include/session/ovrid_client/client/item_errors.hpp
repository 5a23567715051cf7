#pragma once
// Reply errors of NPC windows, shops, the warehouse and mixing, item moves, item use and stat
// points; shape as in ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::client {

// Also answers the warehouse, chaos machine and trainer boxes: NoShopOpen then means that the box
// the command needs is not open.
enum class NpcErrorKind : std::uint8_t {
  NotInWorld, Dead, NoSuchNpc, NotAnNpc, TooFar, RequestPending, NoShopOpen, NothingInShopSlot, Refused,
  NoAnswer, ClientStopped,
};

struct NpcError : ErrorFamily<NpcErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum NpcErrorKind;
  static constexpr std::size_t kind_count = 11;
  [[nodiscard]] std::string to_string() const;
};

enum class MoveItemErrorKind : std::uint8_t {
  NotInWorld, Dead, NothingInSlot, SlotWorn, NoBoxOpen, MovePending, Refused, NoAnswer, ClientStopped,
};

struct MoveItemError : ErrorFamily<MoveItemErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum MoveItemErrorKind;
  static constexpr std::size_t kind_count = 9;
  [[nodiscard]] std::string to_string() const;
};

enum class UseItemErrorKind : std::uint8_t {
  NotInWorld, Dead, NothingInSlot, UsePending, NoAnswer, Refused, ClientStopped,
};

struct UseItemError : ErrorFamily<UseItemErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum UseItemErrorKind;
  static constexpr std::size_t kind_count = 7;
  [[nodiscard]] std::string to_string() const;
};

enum class AddPointErrorKind : std::uint8_t { NotInWorld, NoPoints, PointPending, NotConfirmed, ClientStopped };

struct AddPointError : ErrorFamily<AddPointErrorKind> {
  using ErrorFamily::ErrorFamily;
  using enum AddPointErrorKind;
  static constexpr std::size_t kind_count = 5;
  [[nodiscard]] std::string to_string() const;
};

}  // namespace ovrid_client::client
