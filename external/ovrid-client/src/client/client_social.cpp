// Chat, trade, guild, party, friends and letters.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Does no check of its own, so a direct caller must bring bytes that are ready to send; chat and
// server_command get theirs from check_chat_line.
Request<void, ChatError> Client::say(std::vector<std::uint8_t> gbk_line) {
  return request(ClientCommand::Say{{}, std::move(gbk_line)});
}

Request<void, TradeError> Client::trade_request(ObjectId player) {
  return request(ClientCommand::TradeRequest{{}, player});
}

// Answers a trade request with a yes or no only; the asking player is not named.
Request<void, TradeError> Client::trade_answer(bool accept) { return request(ClientCommand::TradeAnswer{{}, accept}); }

// into_trade decides how both slots are read: true takes from the inventory and puts into the
// trade, false the reverse.
Request<void, MoveItemError> Client::move_trade_item(bool into_trade, std::uint8_t from, std::uint8_t to) {
  return request(ClientCommand::MoveTradeItem{{}, into_trade, from, to});
}

Request<void, TradeError> Client::trade_zen(std::uint32_t amount) {
  return request(ClientCommand::TradeZen{{}, amount});
}

// confirm is passed on as given, so false goes out as a command too; trade_cancel is a separate
// one.
Request<void, TradeError> Client::trade_ok(bool confirm) { return request(ClientCommand::TradeOk{{}, confirm}); }

Request<void, TradeError> Client::trade_cancel() { return request(ClientCommand::TradeCancel{}); }

// Not the answer to a join request: that is guild_join_answer, with the same argument but another
// command.
Request<void, GuildError> Client::guild_master_answer(bool accept) {
  return request(ClientCommand::GuildMasterAnswer{{}, accept});
}

Request<void, GuildError> Client::guild_join_request(ObjectId player) {
  return request(ClientCommand::GuildJoinRequest{{}, player});
}

Request<void, GuildError> Client::guild_join_answer(bool accept) {
  return request(ClientCommand::GuildJoinAnswer{{}, accept});
}

Request<void, GuildError> Client::guild_members() { return request(ClientCommand::GuildMembers{}); }

Request<void, PartyError> Client::party_request(ObjectId player) {
  return request(ClientCommand::PartyRequest{{}, player});
}

// Only the yes or no is sent, as with the trade and guild answers.
Request<void, PartyError> Client::party_answer(bool accept) { return request(ClientCommand::PartyAnswer{{}, accept}); }

Request<void, PartyError> Client::party_list() { return request(ClientCommand::PartyList{}); }

Request<void, PartyError> Client::leave_party() { return request(ClientCommand::LeaveParty{}); }

// Takes a name where party_request takes an object id, and does not check it here.
Request<void, PartyError> Client::kick_party_member(std::string name) {
  return request(ClientCommand::KickPartyMember{{}, std::move(name)});
}

Request<void, FriendError> Client::friend_list() { return request(ClientCommand::FriendList{}); }

Request<void, FriendError> Client::friend_answer(bool accept) {
  return request(ClientCommand::FriendAnswer{{}, accept});
}

// The name goes out unchecked, unlike in add_friend.
Request<void, FriendError> Client::delete_friend(std::string name) {
  return request(ClientCommand::DeleteFriend{{}, std::move(name)});
}

Request<void, FriendError> Client::letter_list() { return request(ClientCommand::LetterList{}); }

// The only letter call with a value on success, a string; the list and delete calls report just
// success or error.
Request<std::string, FriendError> Client::read_letter(std::uint16_t letter) {
  return request(ClientCommand::ReadLetter{{}, letter});
}

Request<void, FriendError> Client::delete_letter(std::uint16_t letter) {
  return request(ClientCommand::DeleteLetter{{}, letter});
}
// Text that fails the check never reaches say; the caller gets the checker's error as it is.
Request<void, ChatError> Client::chat(std::string text) {
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  // The checked line is moved into say, which takes it by value, so no copy of the bytes is made.
  co_return co_await say(std::move(*line));
}

// The true passed to check_chat_line is the only difference from chat; a change to the sending
// belongs in say, which both use.
Request<void, ChatError> Client::server_command(std::string text) {
  auto line = proto::check_chat_line(text, true);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  co_return co_await say(std::move(*line));
}

// Both strings are taken by value, so the coroutine owns them while it is suspended. The target is
// checked first, and a bad target hides a bad text.
Request<void, ChatError> Client::whisper(std::string target, std::string text) {
  auto name = proto::check_whisper_name(target);
  if (!name) {
    co_return std::unexpected(name.error());
  }
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  // Built from what the two checks returned; the strings passed in are not sent.
  ClientCommand::Whisper command{{}, std::move(*name), std::move(*line)};
  co_return co_await request(std::move(command));
}

// move_into_trade(12, 3) becomes move_trade_item(true, 12, 3): inventory slot 12 to trade slot 3.
Request<void, MoveItemError> Client::move_into_trade(std::uint8_t inventory_slot, std::uint8_t trade_slot) {
  return move_trade_item(true, inventory_slot, trade_slot);
}

// The slots swap roles with the direction: move_out_of_trade(3, 12) becomes move_trade_item(false,
// 3, 12), so the source is always first.
Request<void, MoveItemError> Client::move_out_of_trade(std::uint8_t trade_slot, std::uint8_t inventory_slot) {
  return move_trade_item(false, trade_slot, inventory_slot);
}

// The name must pass before a command is built; a failure is wrapped as bad_name. The mark has no
// check here.
Request<void, GuildError> Client::create_guild(std::string name, proto::msg::GuildMark mark) {
  if (auto checked = data::check_guild_name(name); !checked) {
    co_return std::unexpected(GuildError::bad_name(checked.error()));
  }
  ClientCommand::CreateGuild command{{}, std::move(name), mark};
  co_return co_await request(std::move(command));
}

// The check's success value is not used: the command takes the caller's name as it was given,
// unlike whisper, which sends the checked result.
Request<void, FriendError> Client::add_friend(std::string name) {
  if (auto checked = proto::check_target_name(name); !checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  ClientCommand::AddFriend command{{}, std::move(name)};
  co_return co_await request(std::move(command));
}

// The recipient goes through the same check as in add_friend. A later check runs only while the
// earlier ones passed, so the error returned is the first in the order recipient, title, body.
Request<void, FriendError> Client::send_letter(std::string recipient, std::string title, std::string body) {
  auto checked = proto::check_target_name(recipient);
  if (checked) {
    checked = proto::check_letter_title(title);
  }
  if (checked) {
    checked = proto::check_letter_body(body);
  }
  // bad_text wraps the error without saying which of the three fields it came from.
  if (!checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  ClientCommand::SendLetter command{{}, std::move(recipient), std::move(title), std::move(body)};
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
