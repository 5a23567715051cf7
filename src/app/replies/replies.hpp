#pragma once
// Each reply to the one handler of its kind. A handler is an `on` overload in the feature that owns
// the state it changes; it takes the groups of the interface state it changes (by reference, in any
// order, const where it only reads) and the outcome last, as
// `on(pending::Requests&, feedback::MessageLog&, const outcome::AddPoint&)`. `handle` gives each
// parameter the group of its type, so a handler with new groups needs no change here; a kind with
// no handler, or with two, does not build.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "character/replies.hpp"
#include "chat/replies.hpp"
#include "combat/replies.hpp"
#include "effects/replies.hpp"
#include "friends/replies.hpp"
#include "guild/replies.hpp"
#include "npc/replies.hpp"
#include "panels/item_panels/replies.hpp"
#include "party/replies.hpp"
#include "trade/replies.hpp"
#include "view/walk_replies.hpp"
#include "vocab/action_outcome.hpp"
#include "warehouse/replies.hpp"
#include "world/gui_state.hpp"
#include "world/stay_replies.hpp"

namespace ovrid_gui::app::reply {

using world::GuiState;

// The features that own replies; a feature's first reply adds its header above and its line here.
using character::on;
using chat::on;
using combat::on;
using effects::on;
using friends::on;
using guild::on;
using npc::on;
using panels::item_panels::on;
using party::on;
using trade::on;
using view::on;
using warehouse::on;
using world::on;

// The groups of the interface state, each of its own type, and the event windows inside the world
// effects, which their replies take alone.
inline auto groups(GuiState& gui) {
  return std::tie(gui.log, gui.chat, gui.audio, gui.character, gui.trade, gui.npc_window, gui.dialogs, gui.settings,
                  gui.update, gui.link, gui.hunt_settings_watch, gui.panels, gui.view, gui.stay, gui.requests,
                  gui.hands, gui.social, gui.prompts, gui.effects, gui.animation, gui.world_view, gui.hud,
                  gui.screen, gui.effects.events);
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
using GroupOf = GroupIndex<std::remove_const_t<Group>, decltype(groups(std::declval<GuiState&>()))>;

// Stands for whichever group a handler's parameter asks for: implicit, as each parameter chooses.
class AnyGroup {
 public:
  explicit AnyGroup(GuiState& gui) : gui_(gui) {}

  template <class Group>
    requires(GroupOf<Group>::count == 1)
  operator Group&() const {
    return std::get<GroupOf<Group>::index>(groups(gui_));
  }

 private:
  GuiState& gui_;
};

inline constexpr std::size_t MOST_GROUPS = 6;

template <class Kind, std::size_t... I>
constexpr bool has_handler(std::index_sequence<I...>) {
  return requires(const AnyGroup& group, const Kind& done) { on((static_cast<void>(I), group)..., done); };
}

// How many handlers the kind has, over every number of groups.
template <class Kind>
constexpr std::size_t handler_count = []<std::size_t... N>(std::index_sequence<N...>) {
  return (std::size_t{has_handler<Kind>(std::make_index_sequence<N + 1>{})} + ...);
}(std::make_index_sequence<MOST_GROUPS>{});

// The number of groups the kind's handler takes.
template <class Kind>
constexpr std::size_t groups_taken = []<std::size_t... N>(std::index_sequence<N...>) {
  std::size_t taken = 0;
  (void)((has_handler<Kind>(std::make_index_sequence<N + 1>{}) && (taken = N + 1, true)) || ...);
  return taken;
}(std::make_index_sequence<MOST_GROUPS>{});

// The reply to its owner: the one handler of its kind.
template <class Kind>
  requires(handler_count<Kind> == 1)
void handle(GuiState& gui, const Kind& done) {
  const AnyGroup group{gui};
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    on((static_cast<void>(I), group)..., done);
  }(std::make_index_sequence<groups_taken<Kind>>{});
}

}  // namespace ovrid_gui::app::reply
