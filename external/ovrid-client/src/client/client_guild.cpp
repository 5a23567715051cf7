// Guild: founding one, joining one, the member list.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/guild.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Carries only the yes or no. The answer to a join request is a command of its own, sent by
// guild_join_answer, so the two must not be mixed up.
Request<void, GuildError> Client::guild_master_answer(bool accept) {
  return request(ClientCommand::GuildMasterAnswer{{}, accept});
}

// The player is named by object id, not by character name.
Request<void, GuildError> Client::guild_join_request(ObjectId player) {
  return request(ClientCommand::GuildJoinRequest{{}, player});
}

Request<void, GuildError> Client::guild_join_answer(bool accept) {
  return request(ClientCommand::GuildJoinAnswer{{}, accept});
}

Request<void, GuildError> Client::guild_members() { return request(ClientCommand::GuildMembers{}); }

// A rejected name comes back as bad_name and request() is never called. The mark is passed on
// without a check here.
Request<void, GuildError> Client::create_guild(std::string name, proto::msg::GuildMark mark) {
  if (auto checked = data::check_guild_name(name); !checked) {
    co_return std::unexpected(GuildError::bad_name(checked.error()));
  }
  ClientCommand::CreateGuild command{{}, std::move(name), mark};
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
