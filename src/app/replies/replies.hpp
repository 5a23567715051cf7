#pragma once
// Each reply to the one handler of its kind, found as `app/owners/owner_lookup.hpp` says, with the
// outcome last: `on(pending::Requests&, feedback::MessageLog&, const outcome::AddPoint&)`. A kind
// with no handler, or with two, does not build.

#include "app/owners/owner_lookup.hpp"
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

// The handlers of the features above.
inline constexpr auto handlers = [](auto&... args) -> decltype(on(args...)) { on(args...); };

// The reply to its owner: the one handler of its kind.
template <class Kind>
  requires(owners::owner_count<decltype(handlers), Kind> == 1)
void handle(GuiState& gui, const Kind& done) {
  owners::to_owner(handlers, gui, done);
}

}  // namespace ovrid_gui::app::reply
