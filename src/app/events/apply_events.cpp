#include "app/events/apply_events.hpp"

#include <cstdint>
#include <type_traits>
#include <variant>

#include <spdlog/spdlog.h>

#include "app/owners/owner_lookup.hpp"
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

// The features that own client events; a feature's first event adds its header above and its
// line here.
using castle::on;
using chat::on;
using effects::on;
using friends::on;
using guild::on;
using modals::on;
using npc::on;
using square::on;
using trade::on;
using world::on;

// The handlers of the features above, found as `app/owners/owner_lookup.hpp` says, with the event
// after the groups and the event's context after the event where a handler needs it.
constexpr auto handlers = [](auto&... args) -> decltype(on(args...)) { on(args...); };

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
    using Handlers = decltype(handlers);
    constexpr std::size_t with_context = owners::owner_count<Handlers, Kind, EventContext>;
    constexpr std::size_t without_context = owners::owner_count<Handlers, Kind>;
    if constexpr (IGNORED<Kind>) {
      static_assert(with_context + without_context == 0, "a kind the interface ignores has an owner");
    } else {
      static_assert(with_context + without_context == 1, "an event kind has no owner, or two");
      if constexpr (with_context == 1) {
        owners::to_owner(handlers, gui, event, context);
      } else {
        owners::to_owner(handlers, gui, event);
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
