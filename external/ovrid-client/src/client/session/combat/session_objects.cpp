// The objects in view: players, monsters and summons arriving, moving, changing looks, states
// and owners; their life bars; the guilds of players in view and our own.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/combat/session_view_parts.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;
using M = ServerMessage;

constexpr std::uint8_t FULL_PERCENT = 100;
constexpr std::uint8_t GUILD_MEMBER = 0;
constexpr std::uint8_t GUILD_MASTER = 1;

void publish_if(Session& session, bool changed) {
  if (changed) session.publish_snapshot();
}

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
    if (summon.flag) session.emit_event(ClientEvent::SummonAppeared{summon.id});
  }
}

world::PartLook part_look(const proto::msg::EquipmentLook& look) { return {look.item, look.level, look.excellent}; }

// value × 100 / percent, kept to 32 bits.
std::uint32_t estimated_max(std::uint32_t value, std::uint8_t percent) {
  const std::uint64_t estimate = std::uint64_t{value} * FULL_PERCENT / percent;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(estimate, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

bool view::apply_view_change(Session& session, const ServerMessage& message) {
  auto& world = *session.in_world()->world;
  if (const auto* players = message.get_if<M::PlayersInView>()) {
    on_players(session, *players);
  } else if (const auto* monsters = message.get_if<M::MonstersInView>()) {
    publish_if(session, world.put_monsters(world.own.map, monsters->monsters, *session.shared().monsters));
  } else if (const auto* summons = message.get_if<M::SummonsInView>()) {
    on_summons(session, *summons);
  } else if (const auto* moved = message.get_if<M::ObjectMoved>()) {
    publish_if(session, world.set_position(moved->object, moved->x, moved->y));
  } else if (const auto* equipment = message.get_if<M::EquipmentChanged>()) {
    publish_if(session, world.set_player_look(equipment->object, equipment->look.slot, part_look(equipment->look)));
  } else if (const auto* state = message.get_if<M::PlayerState>()) {
    publish_if(session, world.set_player_state(state->object, state->state));
  } else if (const auto* owner = message.get_if<M::MonsterOwner>()) {
    publish_if(session, world.set_monster_owner(owner->monster, owner->owner));
  } else if (const auto* info = message.get_if<M::GuildInfo>()) {
    world.guild_infos.insert_or_assign(info->number, data::GuildInfo{info->name, info->mark});
    session.publish_snapshot();
  } else {
    return false;
  }
  return true;
}

void Session::update_life_bars(const M::LifeBar& bar) {
  auto& bars = in_world()->world->life_bars;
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
      if (value == 0 || percent >= FULL_PERCENT) {
        maximum = value;
      } else if (held->estimated_max > value) {
        maximum = held->estimated_max;
      } else {
        maximum = estimated_max(value, percent);
      }
      changed = held->current != value || held->estimated_max != maximum || held->percent != percent;
      held->current = value;
      held->estimated_max = maximum;
      held->percent = percent;
    }
  } else if (percent != 0) {
    const std::uint32_t maximum = value == 0 ? 0 : percent >= FULL_PERCENT ? value : estimated_max(value, percent);
    bars.push_back({value, maximum, bar.object, bar.monster_class, percent});
    changed = true;
  }
  if (changed) publish_snapshot();
}

asio::awaitable<Step> Session::apply_guild_list(const M::PlayerGuilds& guilds) {
  auto& world = *in_world()->world;
  bool changed = false;
  std::vector<std::uint32_t> to_ask;
  for (const proto::msg::PlayerGuild& record : guilds.players) {
    const std::uint8_t status = record.master ? GUILD_MASTER : GUILD_MEMBER;
    const std::uint32_t number = record.guild_number;
    if (record.player == own_id_) {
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
      changed = world.set_player_guild(record.player, number, status) || changed;
    }
    if (!world.guild_infos.contains(number) && world.requested_guilds.insert(number).second) {
      to_ask.push_back(number);
    }
  }
  if (changed) publish_snapshot();
  for (const std::uint32_t number : to_ask) {
    const auto body = proto::msg::build_code66(number);
    if (auto written = co_await encode_c1(body); !written) co_return std::move(written.error());
  }
  co_return std::nullopt;
}

void Session::apply_guild_left(ObjectId id) {
  auto& world = *in_world()->world;
  bool changed = false;
  if (id == own_id_) {
    if (world.guild_status != world::NO_GUILD) {
      world.guild_status = world::NO_GUILD;
      world.own_guild.reset();
      world.guild_asker.reset();
      changed = true;
    }
  } else {
    world.guild_of.erase(id);
    if (const auto player = world.players.find(id);
        player != world.players.end() && player->second.guild_status != world::NO_GUILD) {
      player->second.guild_status = world::NO_GUILD;
      changed = true;
    }
  }
  if (changed) publish_snapshot();
}

}  // namespace ovrid_client::client
