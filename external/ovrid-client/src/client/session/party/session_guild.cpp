// The guild: taking the master role, creating a guild, asking to join and answering who asks,
// and the server's answers to them.

#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client::party {
namespace {

using M = ServerMessage;

// Both guild requests share one answer from the server, so only one may be on its way.
[[nodiscard]] bool guild_request_pending(const PendingReplies& pending) {
  // A slot stays armed from arm_then_write until an answer or its time-out settles it, so this
  // also keeps the two slots from being armed together, which the answer handlers below rely on.
  return pending.pending_guild_master.armed() || pending.pending_guild_create.armed();
}

}  // namespace

// Declining is over once the frame is out, so it skips the pending check and answers at once.
// Accepting parks the reply in pending_guild_master until GuildCreateRefused, GuildCreateEnded or
// the time-out settles it.
asio::awaitable<Step> run(Session& session, InWorld&, C::GuildMasterAnswer command) {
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
  co_return co_await arm_then_write(session, pending.pending_guild_master, NoKey{}, std::move(command.reply),
                                    FrameKind::C1, std::move(body));
}

// Both checks run before anything is sent. The reply then waits in pending_guild_create, and
// GuildCreateEnded decides success by the guild status it finds.
asio::awaitable<Step> run(Session& session, InWorld&, C::CreateGuild command) {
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
  co_return co_await arm_then_write(session, in_world.pending.pending_guild_create, NoKey{}, std::move(command.reply),
                                    FrameKind::C1, std::move(body));
}

// Success here means only that the request went out. The master's decision comes later as
// GuildJoinResult and reaches the client as an event, not through this reply.
asio::awaitable<Step> run(Session& session, InWorld&, C::GuildJoinRequest command) {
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
    // A status of 0x03 has the bit set and passes; 0x02 gives 0 and is refused here.
    refuse(command.reply, GuildError{GuildError::NotGuildMaster});
    co_return std::nullopt;
  }
  // Remembered before the write, because the GuildJoinResult handler takes the master's name from
  // here.
  world.guild_master_asked = master->name;
  RequestBody body = proto::msg::build_guild_join_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, InWorld&, C::GuildJoinAnswer command) {
  // The request is used up whatever the answer.
  const std::optional<world::GuildJoinRequest> asker = std::exchange(session.in_world()->world->guild_asker, std::nullopt);
  // The asker is set by GuildJoinAsked; a second answer to the same request finds none and is
  // refused.
  if (!asker) {
    refuse(command.reply, GuildError{GuildError::NoJoinRequest});
    co_return std::nullopt;
  }
  // The asker was cleared above, so the snapshot must show it gone whether we accept or decline.
  session.publish_snapshot();
  RequestBody body = proto::msg::build_guild_join_answer(command.accept, asker->asker);
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

// The reply reports only the sending; the list itself arrives as GuildMembers, which replaces
// own_guild as a whole.
asio::awaitable<Step> run(Session& session, InWorld&, C::GuildMembers command) {
  RequestBody body = proto::msg::build_guild_members_request();
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

void on(Session& session, InWorld& in, const M::GuildMembers& members) {
  in.world->own_guild = members;
  session.publish_snapshot();
}

// The server answers an accepted master role with the same message as a refused creation.
void on(Session&, InWorld& in, const M::GuildCreateRefused&) {
  auto& pending = in.pending;
  // The armed slot tells which meaning applies: a waiting creation was refused, a waiting master
  // answer was accepted. With neither armed, as after a time-out, the message changes nothing.
  if (pending.pending_guild_create.armed()) {
    pending.pending_guild_create.complete(std::unexpected(GuildError{GuildError::Refused}));
  } else if (pending.pending_guild_master.armed()) {
    pending.pending_guild_master.complete(ReplyTo<void, GuildError>{});
  }
}

void on(Session&, InWorld& in, const M::GuildCreateEnded&) {
  auto& pending = in.pending;
  if (pending.pending_guild_create.armed()) {
    // The outcome is read from our guild status, not from the message, so the status must already
    // be updated when this message is handled. Still NO_GUILD means that the creation failed.
    if (in.world->guild_status != world::NO_GUILD) {
      pending.pending_guild_create.complete(ReplyTo<void, GuildError>{});
    } else {
      pending.pending_guild_create.complete(std::unexpected(GuildError{GuildError::Refused}));
    }
  }
  // For a waiting master answer this message means the opposite of GuildCreateRefused: the role
  // was not taken.
  if (pending.pending_guild_master.armed()) {
    pending.pending_guild_master.complete(std::unexpected(GuildError{GuildError::Refused}));
  }
}

void on(Session& session, InWorld& in, const M::GuildJoinAsked& asked) {
  world::World& world = *in.world;
  std::string name = name_or_id(world, asked.player);
  // The id is kept beside the name because the answer is addressed by id. The name is copied here,
  // as the event below moves it away.
  world.guild_asker = world::GuildJoinRequest{asked.player, name};
  session.publish_snapshot();
  session.emit_event(ClientEvent::GuildJoinAsked{std::move(name)});
}

void on(Session& session, InWorld& in, const M::GuildJoinResult& result) {
  // Taking the name out also forgets the request. With none remembered, the event still goes out,
  // with an empty name.
  std::string name = std::exchange(in.world->guild_master_asked, std::nullopt).value_or(std::string{});
  session.emit_event(ClientEvent::GuildJoinResult{std::move(name), result.kind, result.code});
}

}  // namespace ovrid_client::client::party
