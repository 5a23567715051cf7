#include "app/events/apply_events.hpp"

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <variant>

#include <spdlog/spdlog.h>

#include "app/events/find_owner.hpp"
#include "arts/look_queries.hpp"
#include "castle/client_events.hpp"
#include "chat/client_events.hpp"
#include "effects/combat_events.hpp"
#include "effects/record_events.hpp"
#include "friends/client_events.hpp"
#include "guild/client_events.hpp"
#include "modals/client_events.hpp"
#include "npc/client_events.hpp"
#include "square/client_events.hpp"
#include "trade/client_events.hpp"
#include "world/client_events.hpp"

namespace ovrid_gui::app {
namespace {

using E = ovrid_client::client::ClientEvent;
using vocab::EventContext;
using world::GuiState;

// Who owns which state: each candidate hands an event to its feature's handlers, with the groups
// of the stay's state that feature changes, and takes only the kinds it has a handler for. A
// handler takes the event's context after the event when it needs it.
constexpr std::tuple OWNERS{
    [](GuiState& gui, const auto&... event) -> decltype(world::on(gui, event...)) { world::on(gui, event...); },
    [](GuiState& gui, const auto&... event) -> decltype(world::on(gui.log, event...)) {
      world::on(gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(world::on(gui.log, gui.audio, event...)) {
      world::on(gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(world::on(gui.effects, gui.log, event...)) {
      world::on(gui.effects, gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(world::on(gui.effects, gui.log, gui.audio, event...)) {
      world::on(gui.effects, gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(effects::on(gui.effects, event...)) {
      effects::on(gui.effects, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(effects::on(gui.effects, gui.audio, event...)) {
      effects::on(gui.effects, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(effects::on(gui.effects, gui.log, event...)) {
      effects::on(gui.effects, gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(npc::on(gui.dialogs, gui.effects.overlays, gui.log, event...)) {
      npc::on(gui.dialogs, gui.effects.overlays, gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(chat::on(gui.chat, gui.log, gui.audio, event...)) {
      chat::on(gui.chat, gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(modals::on(gui.log, gui.audio, event...)) {
      modals::on(gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(friends::on(gui.social, gui.log, event...)) {
      friends::on(gui.social, gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(friends::on(gui.log, gui.audio, event...)) {
      friends::on(gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(guild::on(gui.log, event...)) {
      guild::on(gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(trade::on(gui.log, event...)) {
      trade::on(gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(trade::on(gui.log, gui.audio, event...)) {
      trade::on(gui.log, gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(castle::on(gui.log, event...)) {
      castle::on(gui.log, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(castle::on(gui.audio, event...)) {
      castle::on(gui.audio, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(castle::on(gui.effects.events.castle_event, event...)) {
      castle::on(gui.effects.events.castle_event, event...);
    },
    [](GuiState& gui, const auto&... event) -> decltype(square::on(gui.effects.events.square_event, event...)) {
      square::on(gui.effects.events.square_event, event...);
    },
};

// The kinds the interface does not apply: each has no owner.
template <class Kind>
constexpr bool IGNORED = std::is_same_v<Kind, E::SkillHit> ||
                         std::is_same_v<Kind, E::EffectEnded> ||    // other entities' buffs end by their own length
                         std::is_same_v<Kind, E::TerrainChanged> ||  // the world view reads the snapshot's terrain
                         std::is_same_v<Kind, E::FriendStatus> ||    // the friends list reads the snapshot
                         std::is_same_v<Kind, E::Stopped>;  // the frame update follows the snapshot's stopped status

struct ToOwner {
  GuiState& gui;
  const EventContext& context;

  template <class Kind>
  void operator()(const Kind& event) const {
    using Owners = std::remove_const_t<decltype(OWNERS)>;
    constexpr std::size_t with_context = owner_count<Owners, GuiState&, const Kind&, const EventContext&>;
    constexpr std::size_t without_context = owner_count<Owners, GuiState&, const Kind&>;
    if constexpr (IGNORED<Kind>) {
      static_assert(with_context + without_context == 0, "a kind the interface ignores has an owner");
    } else {
      static_assert(with_context + without_context == 1, "an event kind has no owner, or two");
      if constexpr (with_context == 1) {
        to_owner(OWNERS, gui, event, context);
      } else {
        to_owner(OWNERS, gui, event);
      }
    }
  }
};

}  // namespace

void apply_event(GuiState& gui, const E& event, const EventContext& context) {
  std::visit(ToOwner{gui, context}, event.value);
}

void apply_pending_events(ovrid_client::sync::BroadcastReceiver<E>& receiver, GuiState& gui,
                          const std::function<EventContext()>& context_at) {
  using ovrid_client::sync::BroadcastErrorKind;
  std::uint64_t lost = 0;
  for (;;) {
    auto event = receiver.try_receive();
    if (event) {
      apply_event(gui, *event, context_at());
      continue;
    }
    if (event.error().kind != BroadcastErrorKind::Lagged) break;
    lost += event.error().missed;
  }
  if (lost != 0) spdlog::debug("{} client events were lost before the interface read them", lost);
}

void apply_world_events(GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                        const ovrid_client::data::ItemAttrs& item_attrs, vocab::Instant now) {
  const vocab::MonsterLookShoots looks = arts::monster_look_shoots;
  apply_pending_events(gui.link.events, gui, [&] {
    return EventContext{snapshot, &item_attrs, now, sound::thread_random(), looks};
  });
}

}  // namespace ovrid_gui::app
