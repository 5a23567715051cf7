// The guild, party, friend and letter tasks: one call each, but for the guild join answer.

#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/action/one_call_task.hpp"

namespace ovrid_gui::app::action {

// Replies are awaited into named locals before an outcome is built from them: g++ 12 destroys an
// aggregate whose initializer holds a co_await twice.

asio::awaitable<outcome::GuildMasterAnswer> run(ClientHandle client, GuildMasterAnswer request) {
  // The outcome repeats the answer given, so its receiver can tell what a successful reply was a
  // reply to.
  auto answered = co_await client->guild_master_answer(request.answer);
  outcome::GuildMasterAnswer done{std::move(answered), request.answer};
  co_return done;
}

asio::awaitable<outcome::CreateGuild> run(ClientHandle client, CreateGuild request) {
  // This function is not a coroutine: it returns one_call's awaitable and its own request is gone
  // before the call runs. Moving the name into one_call's by-value parameter puts it in the
  // coroutine frame, where it lasts until the reply. The other tasks that move a name out of their
  // request rely on the same.
  return one_call<outcome::CreateGuild>(std::move(client), &Client::create_guild, std::move(request.name), request.mark);
}

asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildJoinRequest request) {
  return one_call<outcome::GuildJoin>(std::move(client), &Client::guild_join_request, request.player);
}

asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildJoinAnswer request) {
  // One or two calls, depending on the answer. A refusal (accept false) ends after the first call
  // with its result. An acceptance that fails keeps that error. An acceptance that succeeds goes
  // on to ask for the member list.
  outcome::GuildJoin done;
  done.result = co_await client->guild_join_answer(request.accept);
  if (!done.result || !request.accept) co_return done;
  // Overwrites the result of the answer, so an error from the member list is reported as the
  // outcome even though the acceptance before it succeeded.
  done.result = co_await client->guild_members();
  co_return done;
}

asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildMembers) {
  // Gives the same outcome type as the join tasks, so a plain refresh of the member list and a
  // list fetched after joining arrive in the same form.
  return one_call<outcome::GuildJoin>(std::move(client), &Client::guild_members);
}

asio::awaitable<outcome::Party> run(ClientHandle client, PartyAnswer request) {
  return one_call<outcome::Party>(std::move(client), &Client::party_answer, request.accept);
}

asio::awaitable<outcome::Party> run(ClientHandle client, PartyList) {
  // The party tasks share one outcome type, which does not say which request it came from.
  return one_call<outcome::Party>(std::move(client), &Client::party_list);
}

asio::awaitable<outcome::Party> run(ClientHandle client, LeaveParty) {
  return one_call<outcome::Party>(std::move(client), &Client::leave_party);
}

asio::awaitable<outcome::Party> run(ClientHandle client, KickPartyMember request) {
  return one_call<outcome::Party>(std::move(client), &Client::kick_party_member, std::move(request.name));
}

asio::awaitable<outcome::Friend> run(ClientHandle client, FriendList) {
  return one_call<outcome::Friend>(std::move(client), &Client::friend_list);
}

asio::awaitable<outcome::Friend> run(ClientHandle client, AddFriend request) {
  return one_call<outcome::Friend>(std::move(client), &Client::add_friend, std::move(request.name));
}

asio::awaitable<outcome::Friend> run(ClientHandle client, FriendAnswer request) {
  return one_call<outcome::Friend>(std::move(client), &Client::friend_answer, request.accept);
}

asio::awaitable<outcome::Friend> run(ClientHandle client, DeleteFriend request) {
  return one_call<outcome::Friend>(std::move(client), &Client::delete_friend, std::move(request.name));
}

asio::awaitable<outcome::Friend> run(ClientHandle client, LetterList) {
  // Letter lists come back in the outcome type of the friend tasks, while reading, deleting and
  // sending a letter each have their own.
  return one_call<outcome::Friend>(std::move(client), &Client::letter_list);
}

asio::awaitable<outcome::ReadLetter> run(ClientHandle client, ReadLetter request) {
  // The letter's id is repeated in the outcome next to the text or the error.
  auto text = co_await client->read_letter(request.letter);
  outcome::ReadLetter done{std::move(text), request.letter};
  co_return done;
}

asio::awaitable<outcome::DeleteLetter> run(ClientHandle client, DeleteLetter request) {
  return one_call<outcome::DeleteLetter>(std::move(client), &Client::delete_letter, request.letter);
}

asio::awaitable<outcome::SendLetter> run(ClientHandle client, SendLetter request) {
  // Recipient, title and body are three separate strings moved into the coroutine's frame; their
  // order must match the parameters of send_letter.
  return one_call<outcome::SendLetter>(std::move(client), &Client::send_letter, std::move(request.recipient), std::move(request.title), std::move(request.body));
}

}  // namespace ovrid_gui::app::action
