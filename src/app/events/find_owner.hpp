#pragma once
// The one owner of a kind among a list of candidates. A candidate is a callable that takes the
// arguments only where its feature has a handler for them, so counting the candidates that take
// them counts the kind's owners, at compile time.

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace ovrid_gui::app {

template <class Owners, class... Args>
struct OwnerCount;

template <class... Owners, class... Args>
struct OwnerCount<std::tuple<Owners...>, Args...> {
  static constexpr std::size_t value = (std::size_t{std::is_invocable_v<const Owners&, Args...>} + ... + 0);
};

// How many of the candidates take these arguments.
template <class Owners, class... Args>
inline constexpr std::size_t owner_count = OwnerCount<Owners, Args...>::value;

// Hands the arguments to the candidate that takes them.
template <class... Owners, class... Args>
  requires(owner_count<std::tuple<Owners...>, Args&...> == 1)
void to_owner(const std::tuple<Owners...>& owners, Args&... args) {
  std::apply(
      [&](const auto&... owner) {
        const auto call = [&](const auto& candidate) {
          if constexpr (std::is_invocable_v<decltype(candidate), Args&...>) candidate(args...);
        };
        (call(owner), ...);
      },
      owners);
}

}  // namespace ovrid_gui::app
