/*
 * Gives each state of the session its name, its time limit and whether it is kept alive, all read
 * from the variant it holds. Session::set_state turns the limit into a deadline on entering a
 * state, and the loop ends the session when that passes. The loop runs the keepalive timers only
 * where keeps_alive is true.
 */
#include "ovrid_client/client/session_state.hpp"

#include <array>

namespace ovrid_client::client {

SessionState::SessionState(SessionState&& other) noexcept = default;
SessionState& SessionState::operator=(SessionState&& other) noexcept = default;
SessionState::~SessionState() = default;

std::string_view SessionState::name() const {
  // Indexed by the variant's index, so the names must follow the order of its alternatives.
  static constexpr std::array<std::string_view, std::variant_size_v<Value>> NAMES{
      "AwaitGreeting", "AwaitAuth", "AwaitCharList", "ChoosingCharacter", "Editing",
      "AwaitCreate",   "AwaitEnter", "InWorld",      "Leaving",
  };
  return NAMES[value.index()];
}

// Returns a duration, not a point in time; nullopt means the state may last indefinitely. A new
// alternative without an overload here does not compile.
std::optional<Timings::Duration> SessionState::deadline(const Timings& timings) const {
  struct Limit {
    const Timings& t;
    std::optional<Timings::Duration> operator()(const AwaitGreeting&) const { return t.greeting_limit; }
    std::optional<Timings::Duration> operator()(const AwaitAuth&) const { return t.auth_limit; }
    std::optional<Timings::Duration> operator()(const AwaitCharList&) const { return t.character_list_limit; }
    std::optional<Timings::Duration> operator()(const ChoosingCharacter&) const { return std::nullopt; }
    std::optional<Timings::Duration> operator()(const Editing&) const { return t.edit_limit; }
    std::optional<Timings::Duration> operator()(const AwaitCreate&) const { return t.create_limit; }
    std::optional<Timings::Duration> operator()(const AwaitEnter&) const { return t.enter_limit; }
    std::optional<Timings::Duration> operator()(const InWorld&) const { return std::nullopt; }
    std::optional<Timings::Duration> operator()(const Leaving&) const { return t.leaving_limit; }
  };
  return std::visit(Limit{timings}, value);
}

bool SessionState::keeps_alive() const { return is<ChoosingCharacter>() || is<Editing>() || is<InWorld>(); }

}  // namespace ovrid_client::client
