// Chat: the plain line, server commands and whispers.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Hands the bytes on with no check; chat and server_command call it with the line that
// check_chat_line returned.
Request<void, ChatError> Client::say(std::vector<std::uint8_t> gbk_line) {
  return request(ClientCommand::Say{{}, std::move(gbk_line)});
}

// The check also produces the bytes to send: on success its result, not the text itself, goes to
// say.
Request<void, ChatError> Client::chat(std::string text) {
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  co_return co_await say(std::move(*line));
}

// Differs from chat only in the true passed to check_chat_line, so both share say and its command.
Request<void, ChatError> Client::server_command(std::string text) {
  auto line = proto::check_chat_line(text, true);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  co_return co_await say(std::move(*line));
}

// The name is checked before the line, so if both are bad the caller gets the name's error. The
// command carries the checkers' results, not the two strings passed in.
Request<void, ChatError> Client::whisper(std::string target, std::string text) {
  auto name = proto::check_whisper_name(target);
  if (!name) {
    co_return std::unexpected(name.error());
  }
  auto line = proto::check_chat_line(text, false);
  if (!line) {
    co_return std::unexpected(line.error());
  }
  ClientCommand::Whisper command{{}, std::move(*name), std::move(*line)};
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
