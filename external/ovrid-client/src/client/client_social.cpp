// Chat, trade, guild, party, friends and letters.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<void, ChatError> Client::say(std::vector<std::uint8_t> gbk_line) {
  ClientCommand::Say command;
  command.line = std::move(gbk_line);
  return request(std::move(command));
}

Request<void, TradeError> Client::trade_request(ObjectId player) {
  ClientCommand::TradeRequest command;
  command.player = player;
  return request(std::move(command));
}

Request<void, TradeError> Client::trade_answer(bool accept) {
  ClientCommand::TradeAnswer command;
  command.accept = accept;
  return request(std::move(command));
}

Request<void, MoveItemError> Client::move_trade_item(bool into_trade, std::uint8_t from, std::uint8_t to) {
  ClientCommand::MoveTradeItem command;
  command.into_trade = into_trade;
  command.from = from;
  command.to = to;
  return request(std::move(command));
}

Request<void, TradeError> Client::trade_zen(std::uint32_t amount) {
  ClientCommand::TradeZen command;
  command.amount = amount;
  return request(std::move(command));
}

Request<void, TradeError> Client::trade_ok(bool confirm) {
  ClientCommand::TradeOk command;
  command.confirm = confirm;
  return request(std::move(command));
}

Request<void, TradeError> Client::trade_cancel() { return request(ClientCommand::TradeCancel{}); }

Request<void, GuildError> Client::guild_master_answer(bool accept) {
  ClientCommand::GuildMasterAnswer command;
  command.accept = accept;
  return request(std::move(command));
}

Request<void, GuildError> Client::guild_join_request(ObjectId player) {
  ClientCommand::GuildJoinRequest command;
  command.player = player;
  return request(std::move(command));
}

Request<void, GuildError> Client::guild_join_answer(bool accept) {
  ClientCommand::GuildJoinAnswer command;
  command.accept = accept;
  return request(std::move(command));
}

Request<void, GuildError> Client::guild_members() { return request(ClientCommand::GuildMembers{}); }

Request<void, PartyError> Client::party_request(ObjectId player) {
  ClientCommand::PartyRequest command;
  command.player = player;
  return request(std::move(command));
}

Request<void, PartyError> Client::party_answer(bool accept) {
  ClientCommand::PartyAnswer command;
  command.accept = accept;
  return request(std::move(command));
}

Request<void, PartyError> Client::party_list() { return request(ClientCommand::PartyList{}); }

Request<void, PartyError> Client::leave_party() { return request(ClientCommand::LeaveParty{}); }

Request<void, PartyError> Client::kick_party_member(std::string name) {
  ClientCommand::KickPartyMember command;
  command.name = std::move(name);
  return request(std::move(command));
}

Request<void, FriendError> Client::friend_list() { return request(ClientCommand::FriendList{}); }

Request<void, FriendError> Client::friend_answer(bool accept) {
  ClientCommand::FriendAnswer command;
  command.accept = accept;
  return request(std::move(command));
}

Request<void, FriendError> Client::delete_friend(std::string name) {
  ClientCommand::DeleteFriend command;
  command.name = std::move(name);
  return request(std::move(command));
}

Request<void, FriendError> Client::letter_list() { return request(ClientCommand::LetterList{}); }

Request<std::string, FriendError> Client::read_letter(std::uint16_t letter) {
  ClientCommand::ReadLetter command;
  command.letter = letter;
  return request(std::move(command));
}

Request<void, FriendError> Client::delete_letter(std::uint16_t letter) {
  ClientCommand::DeleteLetter command;
  command.letter = letter;
  return request(std::move(command));
}
Request<void, ChatError> Client::chat(std::string text) {
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  co_return co_await say(std::move(*line));
}

Request<void, ChatError> Client::server_command(std::string text) {
  auto line = proto::check_chat_line(text, true);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  co_return co_await say(std::move(*line));
}

Request<void, ChatError> Client::whisper(std::string target, std::string text) {
  auto name = proto::check_whisper_name(target);
  if (!name) {
    co_return std::unexpected(name.error());
  }
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  ClientCommand::Whisper command;
  command.target = std::move(*name);
  command.line = std::move(*line);
  co_return co_await request(std::move(command));
}

Request<void, MoveItemError> Client::move_into_trade(std::uint8_t inventory_slot, std::uint8_t trade_slot) {
  return move_trade_item(true, inventory_slot, trade_slot);
}

Request<void, MoveItemError> Client::move_out_of_trade(std::uint8_t trade_slot, std::uint8_t inventory_slot) {
  return move_trade_item(false, trade_slot, inventory_slot);
}

Request<void, GuildError> Client::create_guild(std::string name, proto::msg::GuildMark mark) {
  if (auto checked = data::check_guild_name(name); !checked) {
    co_return std::unexpected(GuildError::bad_name(checked.error()));
  }
  ClientCommand::CreateGuild command;
  command.name = std::move(name);
  command.mark = mark;
  co_return co_await request(std::move(command));
}

Request<void, FriendError> Client::add_friend(std::string name) {
  if (auto checked = proto::check_target_name(name); !checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  ClientCommand::AddFriend command;
  command.name = std::move(name);
  co_return co_await request(std::move(command));
}

Request<void, FriendError> Client::send_letter(std::string recipient, std::string title, std::string body) {
  auto checked = proto::check_target_name(recipient);
  if (checked) {
    checked = proto::check_letter_title(title);
  }
  if (checked) {
    checked = proto::check_letter_body(body);
  }
  if (!checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  ClientCommand::SendLetter command;
  command.recipient = std::move(recipient);
  command.title = std::move(title);
  command.body = std::move(body);
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
