#pragma once
// The fixed number of an alternative of the application's sum types (UserAction, ActionOutcome):
// its index in the type's Variant.

#include <cstddef>
#include <type_traits>
#include <variant>

namespace ovrid_gui::vocab {

// The number of a variant type: its index in the sum type's Variant.
template <class Sum, class Alternative, std::size_t I = 0>
[[nodiscard]] consteval std::size_t variant_number() {
  static_assert(I < std::variant_size_v<typename Sum::Variant>, "not an alternative");
  if constexpr (std::is_same_v<std::variant_alternative_t<I, typename Sum::Variant>, Alternative>) {
    return I;
  } else {
    return variant_number<Sum, Alternative, I + 1>();
  }
}

}  // namespace ovrid_gui::vocab
