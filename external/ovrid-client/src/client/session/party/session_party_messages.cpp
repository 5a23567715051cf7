// The server's messages of the party, and the routing of the trade and guild messages.

#include <string>
#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client {
namespace party {

std::string name_or_id(const world::World& world, ObjectId id) {
  if (const world::Player* player = world.player(id)) return player->name;
  return "#" + std::to_string(id);
}

void on_party_message(Session& session, const ServerMessage& message) {
  using M = ServerMessage;
  world::World& world = *session.in_world()->world;
  if (const auto* list = message.get_if<M::PartyList>()) {
    world.party = list->members;
    session.publish_snapshot();
  } else if (message.is<M::PartyLeft>()) {
    if (world.party.empty()) return;
    world.party.clear();
    session.publish_snapshot();
  } else if (const auto* health = message.get_if<M::PartyHealth>()) {
    bool changed = false;
    for (const auto& entry : health->entries) {
      if (entry.member_index >= world.party.size()) continue;
      auto& tenths = world.party[entry.member_index].hp_tenths;
      changed |= tenths != entry.hp_tenths;
      tenths = entry.hp_tenths;
    }
    if (changed) session.publish_snapshot();
  } else if (const auto* invite = message.get_if<M::PartyInvite>()) {
    std::string name = name_or_id(world, invite->inviter);
    world.party_inviter = name;
    session.publish_snapshot();
    session.emit_event(ClientEvent::PartyInvited{std::move(name)});
  }
}

}  // namespace party

asio::awaitable<Step> Session::handle_party_message(const proto::msg::ServerMessage& message) {
  if (!in_world()) co_return std::nullopt;
  if (const auto* result = message.get_if<proto::msg::ServerMessage::TradeResult>()) {
    co_return co_await close_trade(result->completed);
  }
  if (party::is_trade_message(message)) co_return co_await party::on_trade_message(*this, message);
  if (party::is_guild_message(message)) {
    party::on_guild_message(*this, message);
  } else {
    party::on_party_message(*this, message);
  }
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
