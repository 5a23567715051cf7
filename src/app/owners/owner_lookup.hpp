#pragma once
// The one owner of a kind among a visit's handlers. A handler is an `on` overload in the feature
// that owns the state it changes; it takes the groups of the interface state it changes (by
// reference, in any order, const where it only reads), then what the visit hands over: the kind,
// and whatever follows it, as `on(pending::Requests&, feedback::MessageLog&, const outcome::AddPoint&)`.
// Each parameter gets the group of its type, so a handler with new groups needs no change here.
//
// A visit names its handlers with a callable that calls `on` where its features' `using
// feature::on;` lines are seen: `[](auto&... args) -> decltype(on(args...)) { on(args...); }`.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "world/gui_state.hpp"

namespace ovrid_gui::app::owners {

// The groups of the interface state, each of its own type: the whole state for the handlers that
// change the stay itself, its members, and the parts of the world effects that handlers take alone.
inline auto groups(world::GuiState& gui) {
  return std::tie(gui, gui.log, gui.chat, gui.audio, gui.character, gui.trade, gui.npc_window, gui.dialogs,
                  gui.settings, gui.update, gui.link, gui.hunt_settings_watch, gui.panels, gui.view, gui.stay,
                  gui.requests, gui.hands, gui.social, gui.prompts, gui.effects, gui.animation, gui.world_view,
                  gui.hud, gui.screen, gui.effects.overlays, gui.effects.events, gui.effects.events.castle_event,
                  gui.effects.events.square_event);
}

// A parameter of type `Group&` takes the group of that type, or the one that derives from it (the
// social windows are the friends panel and the guild windows at once).
template <class Group, class Groups>
struct GroupIndex;

template <class Group, class... Members>
struct GroupIndex<Group, std::tuple<Members&...>> {
  template <class Member>
  static constexpr bool fits = std::is_same_v<Group, Member> || std::is_base_of_v<Group, Member>;
  static constexpr std::size_t count = (std::size_t{fits<Members>} + ...);
  static constexpr std::size_t index = [] {
    std::size_t i = 0;
    (void)((fits<Members> || (++i, false)) || ...);
    return i;
  }();
};

template <class Group>
using GroupOf = GroupIndex<std::remove_const_t<Group>, decltype(groups(std::declval<world::GuiState&>()))>;

// Stands for whichever group a handler's parameter asks for: implicit, as each parameter chooses.
class AnyGroup {
 public:
  explicit AnyGroup(world::GuiState& gui) : gui_(gui) {}

  template <class Group>
    requires(GroupOf<Group>::count == 1)
  operator Group&() const {
    return std::get<GroupOf<Group>::index>(groups(gui_));
  }

 private:
  world::GuiState& gui_;
};

inline constexpr std::size_t MOST_GROUPS = 6;

template <std::size_t>
using GroupArg = const AnyGroup&;

// Whether a handler takes `Groups` groups and then these arguments.
template <class Handlers, std::size_t Groups, class... Args>
constexpr bool takes = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::is_invocable_v<const Handlers&, GroupArg<I>..., const Args&...>;
}(std::make_index_sequence<Groups>{});

// How many handlers take these arguments, over every number of groups.
template <class Handlers, class... Args>
constexpr std::size_t owner_count = []<std::size_t... N>(std::index_sequence<N...>) {
  return (std::size_t{takes<Handlers, N + 1, Args...>} + ...);
}(std::make_index_sequence<MOST_GROUPS>{});

// The number of groups the owner takes.
template <class Handlers, class... Args>
constexpr std::size_t groups_taken = []<std::size_t... N>(std::index_sequence<N...>) {
  std::size_t taken = 0;
  (void)((takes<Handlers, N + 1, Args...> && (taken = N + 1, true)) || ...);
  return taken;
}(std::make_index_sequence<MOST_GROUPS>{});

// The arguments to their one owner, with the groups it asks for.
template <class Handlers, class... Args>
  requires(owner_count<Handlers, Args...> == 1)
void to_owner(const Handlers& handlers, world::GuiState& gui, const Args&... args) {
  const AnyGroup group{gui};
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    handlers((static_cast<void>(I), group)..., args...);
  }(std::make_index_sequence<groups_taken<Handlers, Args...>>{});
}

}  // namespace ovrid_gui::app::owners
