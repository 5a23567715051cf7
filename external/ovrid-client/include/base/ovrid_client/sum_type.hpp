#pragma once
// The shape of every closed sum in the library: one value of a set of alternatives, built from
// any of them, asked with is<A>() and get_if<A>(), and equal when both hold equal alternatives.
// A sum names its alternatives in a struct of its own and derives from that and from this.

#include <type_traits>
#include <utility>
#include <variant>

namespace ovrid_client {

template <class Value>
class SumType {
 public:
  // Only from what the value can hold: a sum nested in another would otherwise look buildable from
  // any of the outer sum's alternatives, and the outer value's own conversion would then pick it.
  template <class Alternative>
    requires(!std::is_base_of_v<SumType, std::remove_cvref_t<Alternative>> &&
             std::is_constructible_v<Value, Alternative &&>)
  SumType(Alternative&& alternative) : value(std::forward<Alternative>(alternative)) {}

  template <class Alternative>
  [[nodiscard]] bool is() const {
    return std::holds_alternative<Alternative>(value);
  }
  template <class Alternative>
  [[nodiscard]] Alternative* get_if() {
    return std::get_if<Alternative>(&value);
  }
  template <class Alternative>
  [[nodiscard]] const Alternative* get_if() const {
    return std::get_if<Alternative>(&value);
  }

  friend bool operator==(const SumType&, const SumType&) = default;

  Value value;
};

}  // namespace ovrid_client
