#pragma once
// The shape shared by every error family (WalkError, NpcError, ClientError, ...).
//
// A family `XError` is a small value type over `ErrorFamily`:
//   - `XErrorKind` (also `XError::Kind`) lists the variants in their fixed order; the application
//     picks its own wording by kind, so the order is part of the interface. `using enum` makes
//     every variant reachable as `XError::Variant`; `kind_count` is the number of variants.
//   - A variant without payload converts implicitly from its kind:
//         co_return std::unexpected(WalkError::NotInWorld);
//   - A variant with payload is built only by its lower-case factory:
//         co_return std::unexpected(WalkError::blocked(step, x, y));
//     Building such a variant from its bare kind is a programming error and aborts.
//   - `kind()` gives the variant, `payload()` the std::variant of payload types (std::monostate
//     for variants without one), `to_string()` the English display text. `==` between two errors
//     compares kind and payload; `==` with a bare kind asks only which variant it is
//     (`error == WalkError::Blocked` holds for every blocked step).

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <variant>

namespace ovrid_client {

template <class K, class... Payloads>
class ErrorFamily {
 public:
  using Kind = K;
  using Payload = std::variant<std::monostate, Payloads...>;

  constexpr ErrorFamily(Kind kind) : kind_{kind} {}

  [[nodiscard]] constexpr Kind kind() const { return kind_; }
  [[nodiscard]] constexpr const Payload& payload() const { return payload_; }
  friend constexpr bool operator==(const ErrorFamily&, const ErrorFamily&) = default;
  friend constexpr bool operator==(const ErrorFamily& error, Kind kind) { return error.kind_ == kind; }

 protected:
  constexpr ErrorFamily(Kind kind, Payload payload) : kind_{kind}, payload_{std::move(payload)} {}

  // Payload variants need their factory; reaching one through the bare kind is a bug.
  static constexpr Kind bare(Kind kind, std::initializer_list<Kind> with_payload) {
    for (Kind k : with_payload) {
      if (k == kind) std::abort();
    }
    return kind;
  }

 private:
  Kind kind_;
  Payload payload_;
};

}  // namespace ovrid_client
