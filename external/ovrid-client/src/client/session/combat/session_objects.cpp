// The objects in view: players, monsters and summons arriving, moving, changing looks, states
// and owners; their life bars; the guilds of players in view and our own.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/combat/combat_routes.hpp"

namespace ovrid_client::client {
namespace {

using view::InWorld;
using view::M;

constexpr std::uint8_t FULL_PERCENT = 100;
constexpr std::uint8_t GUILD_MEMBER = 0;
constexpr std::uint8_t GUILD_MASTER = 1;

// A message that changes nothing in the world publishes no snapshot.
void publish_if(Session& session, bool changed) {
  if (changed) session.publish_snapshot();
}

// Our own character is left out of the event's list, and a message that shows nobody else raises
// no event. The snapshot is published first, so a listener that reacts to the event finds the
// players already in it.
void on_players(Session& session, const M::PlayersInView& view) {
  auto& world = *session.in_world()->world;
  std::vector<ObjectId> seen;
  for (const auto& player : view.players) {
    if (player.id != session.own_id()) seen.push_back(player.id);
  }
  publish_if(session, world.put_players(session.own_id(), world.own.map, view.players));
  if (!seen.empty()) session.emit_event(ClientEvent::PlayersSeen{std::move(seen)});
}

void on_summons(Session& session, const M::SummonsInView& view) {
  auto& world = *session.in_world()->world;
  publish_if(session, world.put_summons(world.own.map, view.summons, *session.shared().monsters));
  for (const auto& summon : view.summons) {
    // All summons in the message enter the world, but only flagged ones are announced as having
    // appeared.
    if (summon.flag) session.emit_event(ClientEvent::SummonAppeared{summon.id});
  }
}

world::PartLook part_look(const proto::msg::EquipmentLook& look) { return {look.item, look.level, look.excellent}; }

// value × 100 / percent, kept to 32 bits.
std::uint32_t estimated_max(std::uint32_t value, std::uint8_t percent) {
  // The percent must not be zero, which both callers rule out. The product is taken in 64 bits:
  // 300 life at 40 percent gives 750, while 100,000,000 at 1 percent gives 10,000,000,000 and is
  // cut to the 32-bit maximum.
  const std::uint64_t estimate = std::uint64_t{value} * FULL_PERCENT / percent;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(estimate, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

namespace view {

void on(Session& session, InWorld&, const M::PlayersInView& message) { on_players(session, message); }

void on(Session& session, InWorld& in, const M::MonstersInView& message) {
  world::World& world = *in.world;
  publish_if(session, world.put_monsters(world.own.map, message.monsters, *session.shared().monsters));
}

void on(Session& session, InWorld&, const M::SummonsInView& message) { on_summons(session, message); }

void on(Session& session, InWorld& in, const M::ObjectMoved& moved) {
  publish_if(session, in.world->set_position(moved.object, moved.x, moved.y));
}

void on(Session& session, InWorld& in, const M::EquipmentChanged& equipment) {
  publish_if(session, in.world->set_player_look(equipment.object, equipment.look.slot, part_look(equipment.look)));
}

void on(Session& session, InWorld& in, const M::PlayerState& state) {
  publish_if(session, in.world->set_player_state(state.object, state.state));
}

void on(Session& session, InWorld& in, const M::MonsterOwner& owner) {
  publish_if(session, in.world->set_monster_owner(owner.monster, owner.owner));
}

void on(Session& session, InWorld& in, const M::GuildInfo& info) {
  world::World& world = *in.world;
  world.guild_infos.put(info.number, data::GuildInfo{info.name, info.mark});
  // The question is no longer open. Were the number left here, PlayerGuilds would not ask again if
  // the cached info was later dropped.
  std::erase(world.requested_guilds, info.number);
  session.publish_snapshot();
}

}  // namespace view

// Keeps one entry per object. A percent of zero removes the entry, or is ignored when there is
// none; anything else updates or adds one, and a snapshot follows only if a value changed.
void view::on(Session& session, InWorld&, const M::LifeBar& bar) {
  auto& bars = session.in_world()->world->life_bars;
  const std::uint32_t value = bar.life;
  const std::uint8_t percent = std::min(bar.percent, FULL_PERCENT);
  const auto held = std::ranges::find(bars, bar.object, &world::LifeBarEntry::id);
  bool changed = false;
  if (held != bars.end()) {
    if (percent == 0) {
      bars.erase(held);
      changed = true;
    } else {
      std::uint32_t maximum = 0;
      // At full percent the life is the maximum. Below that, an earlier maximum is kept while it
      // exceeds the life, so rounding in the percent does not make it jump: 500 at 50 percent
      // gives 1000, and 333 at 33 percent keeps 1000 where a new estimate would give 1009. A life
      // of 1200 at 60 percent disproves the 1000 and gives 2000.
      if (value == 0 || percent >= FULL_PERCENT) {
        maximum = value;
      } else if (held->estimated_max > value) {
        maximum = held->estimated_max;
      } else {
        maximum = estimated_max(value, percent);
      }
      changed = held->current != value || held->estimated_max != maximum || held->percent != percent;
      if (changed) {
        const auto entry = bars.edit_at(held);
        entry->current = value;
        entry->estimated_max = maximum;
        entry->percent = percent;
      }
    }
  } else if (percent != 0) {
    // The same rules as for a known bar, but with no earlier maximum to keep.
    const std::uint32_t maximum = value == 0 ? 0 : percent >= FULL_PERCENT ? value : estimated_max(value, percent);
    // Full: the oldest bar gives way, as a newer summon replaces an older one.
    if (bars.size() >= world::LIFE_BAR_CAP) bars.erase(bars.begin());
    // New bars join at the end and updates leave an entry in its place, so the first entry is the
    // one that was added earliest.
    bars.push_back({value, maximum, bar.object, bar.monster_class, percent});
    changed = true;
  }
  if (changed) session.publish_snapshot();
}

// Runs in two passes: the records first update the world and collect the unknown guild numbers,
// then the requests are written. The snapshot and all changes are thus complete before a write can
// suspend.
asio::awaitable<Step> view::on(Session& session, InWorld&, const M::PlayerGuilds& guilds) {
  auto& world = *session.in_world()->world;
  bool changed = false;
  std::vector<std::uint32_t> to_ask;
  for (const proto::msg::PlayerGuild& record : guilds.players) {
    const std::uint8_t status = record.master ? GUILD_MASTER : GUILD_MEMBER;
    const std::uint32_t number = record.guild_number;
    if (record.player == session.own_id()) {
      // The number counts only while we are in a guild, because GuildLeft resets the status and
      // leaves the number behind. Joining the same guild again is therefore treated as a new
      // membership.
      const bool same_guild = world.guild_status != world::NO_GUILD && world.guild_number == number;
      if (!same_guild) {
        world.own_guild.reset();  // the member list was of the guild we had
        world.guild_number = number;
        world.guild_status = status;
        changed = true;
      } else if (world.guild_status != status) {
        world.guild_status = status;
        changed = true;
      }
    } else {
      // The call stands left of the || so that it runs for each player, even once something has
      // changed.
      changed = world.set_player_guild(record.player, number, status) || changed;
    }
    // A guild already cached or already asked for is skipped. Since a number joins the list as
    // soon as it is chosen, two members of unknown guild 7 in one message cause one request.
    if (world.guild_infos.touch(number) || std::ranges::find(world.requested_guilds, number) != world.requested_guilds.end()) {
      continue;
    }
    // The list is bounded: the oldest open question is forgotten to make room, and its guild may
    // then be asked for again.
    if (world.requested_guilds.size() >= world::GUILD_CACHE_CAP) world.requested_guilds.pop_front();
    world.requested_guilds.push_back(number);
    to_ask.push_back(number);
  }
  if (changed) session.publish_snapshot();
  for (const std::uint32_t number : to_ask) {
    auto body = proto::msg::build_code66(number);
    // A write that ends the session leaves the remaining requests unsent.
    if (Step end = co_await write_request(session, proto::FrameKind::C1, std::move(body))) co_return end;
  }
  co_return std::nullopt;
}

void view::on(Session& session, InWorld&, const M::GuildLeft& left) {
  const ObjectId id = left.player;
  auto& world = *session.in_world()->world;
  bool changed = false;
  if (id == session.own_id()) {
    if (world.guild_status != world::NO_GUILD) {
      // Leaving also drops the member list and the guild_asker, as both belong to the membership
      // that ended.
      world.guild_status = world::NO_GUILD;
      world.own_guild.reset();
      world.guild_asker.reset();
      changed = true;
    }
  } else {
    // The stored guild goes even if the player is not in view; only a player in view whose status
    // really changes calls for a snapshot.
    world.guild_of.erase(id);
    if (const auto player = world.players.find(id);
        player != world.players.end() && player->second.guild_status != world::NO_GUILD) {
      world.players[id].guild_status = world::NO_GUILD;
      changed = true;
    }
  }
  if (changed) session.publish_snapshot();
}

}  // namespace ovrid_client::client
