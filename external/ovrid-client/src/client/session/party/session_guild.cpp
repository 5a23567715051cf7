// The guild: taking the master role, creating a guild, asking to join and answering who asks,
// and the server's answers to them.

#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client::party {
namespace {

using M = ServerMessage;

// Both guild requests share one answer from the server, so only one may be on its way.
[[nodiscard]] bool guild_request_pending(const PendingReplies& pending) {
  return pending.pending_guild_master.armed() || pending.pending_guild_create.armed();
}

// Arms the slot, then sends: a failed write drops the world with the slot.
template <class Slot, class E>
asio::awaitable<Step> send_and_wait(Session& session, Slot& slot, RequestBody body, ReplySender<void, E> reply) {
  slot.arm(NoKey{}, std::move(reply), session.timings());
  if (auto written = co_await session.encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

}  // namespace

asio::awaitable<Step> guild_master_answer(Session& session, C::GuildMasterAnswer command) {
  auto& pending = session.in_world()->pending;
  if (!command.accept) {
    RequestBody body = proto::msg::build_guild_master_answer(false);
    co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
  }
  if (guild_request_pending(pending)) {
    refuse(command.reply, GuildError{GuildError::RequestPending});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_guild_master_answer(true);
  co_return co_await send_and_wait(session, pending.pending_guild_master, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> create_guild(Session& session, C::CreateGuild command) {
  auto& in_world = *session.in_world();
  if (in_world.world->guild_status != world::NO_GUILD) {
    refuse(command.reply, GuildError{GuildError::InGuildAlready});
    co_return std::nullopt;
  }
  if (guild_request_pending(in_world.pending)) {
    refuse(command.reply, GuildError{GuildError::RequestPending});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_create_guild(command.name, command.mark);
  co_return co_await send_and_wait(session, in_world.pending.pending_guild_create, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> guild_join_request(Session& session, C::GuildJoinRequest command) {
  world::World& world = *session.in_world()->world;
  if (world.guild_status != world::NO_GUILD) {
    refuse(command.reply, GuildError{GuildError::InGuildAlready});
    co_return std::nullopt;
  }
  const world::Player* master = world.player(command.player);
  if (!master) {
    refuse(command.reply, GuildError{GuildError::NoSuchPlayer});
    co_return std::nullopt;
  }
  // Only a guild's master can take us in; the lowest status bit marks the master.
  if ((master->guild_status & 0x01) == 0) {
    refuse(command.reply, GuildError{GuildError::NotGuildMaster});
    co_return std::nullopt;
  }
  world.guild_master_asked = master->name;
  RequestBody body = proto::msg::build_guild_join_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> guild_join_answer(Session& session, C::GuildJoinAnswer command) {
  // The request is used up whatever the answer.
  const std::optional<world::GuildJoinRequest> asker = std::exchange(session.in_world()->world->guild_asker, std::nullopt);
  if (!asker) {
    refuse(command.reply, GuildError{GuildError::NoJoinRequest});
    co_return std::nullopt;
  }
  session.publish_snapshot();
  RequestBody body = proto::msg::build_guild_join_answer(command.accept, asker->asker);
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

bool is_guild_message(const ServerMessage& m) {
  return m.is<M::GuildMembers>() || m.is<M::GuildCreateRefused>() || m.is<M::GuildCreateEnded>() ||
         m.is<M::GuildJoinAsked>() || m.is<M::GuildJoinResult>();
}

void on_guild_message(Session& session, const ServerMessage& message) {
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  auto& pending = in_world.pending;
  if (const auto* members = message.get_if<M::GuildMembers>()) {
    world.own_guild = *members;
    session.publish_snapshot();
  } else if (message.is<M::GuildCreateRefused>()) {
    // The server answers an accepted master role with the same message as a refused creation.
    if (pending.pending_guild_create.armed()) {
      pending.pending_guild_create.complete(std::unexpected(GuildError{GuildError::Refused}));
    } else if (pending.pending_guild_master.armed()) {
      pending.pending_guild_master.complete(ReplyTo<void, GuildError>{});
    }
  } else if (message.is<M::GuildCreateEnded>()) {
    if (pending.pending_guild_create.armed()) {
      if (world.guild_status != world::NO_GUILD) {
        pending.pending_guild_create.complete(ReplyTo<void, GuildError>{});
      } else {
        pending.pending_guild_create.complete(std::unexpected(GuildError{GuildError::Refused}));
      }
    }
    if (pending.pending_guild_master.armed()) {
      pending.pending_guild_master.complete(std::unexpected(GuildError{GuildError::Refused}));
    }
  } else if (const auto* asked = message.get_if<M::GuildJoinAsked>()) {
    std::string name = name_or_id(world, asked->player);
    world.guild_asker = world::GuildJoinRequest{asked->player, name};
    session.publish_snapshot();
    session.emit_event(ClientEvent::GuildJoinAsked{std::move(name)});
  } else if (const auto* result = message.get_if<M::GuildJoinResult>()) {
    std::string name = std::exchange(world.guild_master_asked, std::nullopt).value_or(std::string{});
    session.emit_event(ClientEvent::GuildJoinResult{std::move(name), result->kind, result->code});
  }
}

}  // namespace ovrid_client::client::party
