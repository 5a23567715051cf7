// Own character, combat and the objects in view: the messages of these families by kind, and
// the moves of our character that settle the gate and teleport replies.

#include <algorithm>
#include <utility>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/combat/session_view_parts.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;
using M = ServerMessage;

void store_respawn_figures(world::CharacterCounters& counters, const M::Respawned::Figures& figures) {
  counters.hp = figures.hp;
  counters.mp = figures.mp;
  counters.experience = figures.experience;
  counters.zen = figures.zen;
}

}  // namespace

asio::awaitable<Step> Session::handle_own_message(const ServerMessage& message) {
  if (!in_world()) co_return std::nullopt;
  if (const auto* moved = message.get_if<M::Relocated>()) {
    const region::TilePos to{moved->map, moved->x, moved->y};
    if (Step end = co_await change_map(to, 1)) co_return end;
    if (auto* in = in_world()) {
      if (moved->move_number != 0) {
        in->pending.pending_gate_move.complete(to);
      } else {
        in->pending.pending_teleport.complete(to);
      }
    }
    co_return std::nullopt;
  }
  if (const auto* respawned = message.get_if<M::Respawned>()) {
    if (respawned->figures) store_respawn_figures(in_world()->world->counters, *respawned->figures);
    co_return co_await change_map(region::TilePos{respawned->map, respawned->x, respawned->y}, 0);
  }
  if (const auto* used = message.get_if<M::AreaSkillUsed>()) {
    const std::vector<ObjectId> targets = view::apply_area_skill(*this, *used);
    if (targets.empty()) co_return std::nullopt;
    const auto body = proto::msg::build_multi_hit(used->skill, used->x, used->y, targets);
    if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
    co_return std::nullopt;
  }
  if (const auto* guilds = message.get_if<M::PlayerGuilds>()) co_return co_await apply_guild_list(*guilds);

  if (const auto* damage = message.get_if<M::Damage>()) {
    apply_damage(*damage);
  } else if (const auto* gained = message.get_if<M::ExpGained>()) {
    apply_exp_gained(*gained);
  } else if (const auto* level_up = message.get_if<M::LevelUp>()) {
    apply_level_up(*level_up);
  } else if (const auto* added = message.get_if<M::PointAdded>()) {
    apply_point_added(*added);
  } else if (const auto* died = message.get_if<M::ObjectDied>()) {
    if (died->object == own_id_) apply_own_death();
    const auto& world = *in_world()->world;
    if (const world::Monster* monster = world.monster(died->object)) {
      emit_event(ClientEvent::MonsterDied{died->object, monster->monster_class});
    } else if (const world::Player* player = world.player(died->object)) {
      emit_event(ClientEvent::PlayerDied{player->name, died->object});
    }
    if (in_world()->world->remove_object(died->object)) publish_snapshot();
  } else if (const auto* gone = message.get_if<M::ObjectsGone>()) {
    if (std::ranges::find(gone->ids, own_id_) != gone->ids.end()) apply_own_death();
    if (in_world()->world->remove_objects(gone->ids)) publish_snapshot();
  } else if (const auto* left = message.get_if<M::GuildLeft>()) {
    apply_guild_left(left->player);
  } else if (const auto* bar = message.get_if<M::LifeBar>()) {
    update_life_bars(*bar);
  } else if (!view::apply_own_value(*this, message) && !view::apply_view_change(*this, message)) {
    (void)view::apply_skill_notice(*this, message);
  }
  co_return std::nullopt;
}

void Session::on_pet_attack(const ServerMessage& message) {
  if (const auto* attack = message.get_if<M::PetAttack>()) {
    emit_event(ClientEvent::PetAttack{attack->owner, attack->target, static_cast<std::uint8_t>(attack->attack)});
  }
}

}  // namespace ovrid_client::client
