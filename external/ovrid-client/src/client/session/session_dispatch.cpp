// Incoming frames by message family and commands by variant; the messages every state handles.

#include <string_view>
#include <utility>

#include "ovrid_client/client/notice_end.hpp"
#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;

// The echo of a keep-alive older than this is not a latency worth showing.
constexpr std::uint32_t MAX_ECHO_MS = 60'000;

// True as soon as one of the listed types matches.
template <class... Messages>
bool is_one_of(const ServerMessage& message) {
  return (message.is<Messages>() || ...);
}

}  // namespace

// Compares the whole text, so a notice that merely contains one of these sentences does not end
// the session.
std::optional<NoticeEnd> notice_end_reason(std::string_view text) {
  if (text == "您的账号在别处登录，本次连接断开") {
    return NoticeEnd{"account logged in elsewhere", DisconnectReason::LoggedInElsewhere};
  }
  if (text == "注意：您已被服务器踢出") return NoticeEnd{"kicked by a GM", DisconnectReason::Kicked};
  return std::nullopt;
}

// The decoded message lives in this coroutine's frame while handle_message refers to it. Awaiting
// here keeps it alive; handing back the inner awaitable would leave a dangling reference.
asio::awaitable<Step> Session::handle_frame(const proto::Frame& frame) {
  const ServerMessage message = proto::msg::decode_message(frame);
  co_return co_await handle_message(message);
}

// Returns nullopt to go on or a SessionEnd to stop the loop. The order matters: a login message is
// used up here even in the wrong state, so it never reaches the world handlers, and the messages
// for every state come before the check for the world.
asio::awaitable<Step> Session::handle_message(const ServerMessage& message) {
  using M = ServerMessage;
  // Login flow: each message acts only in its own state.
  if (const auto* greeting = message.get_if<M::Greeting>()) {
    if (state_.is<SessionState::AwaitGreeting>()) co_return co_await on_greeting(*greeting);
    co_return std::nullopt;
  }
  if (const auto* result = message.get_if<M::LoginResult>()) {
    if (state_.is<SessionState::AwaitAuth>()) co_return co_await on_login_result(result->code);
    co_return std::nullopt;
  }
  if (const auto* list = message.get_if<M::CharacterList>()) {
    if (state_.is<SessionState::AwaitCharList>()) co_return co_await on_character_list(list->characters);
    co_return std::nullopt;
  }
  if (const auto* created = message.get_if<M::CharacterCreated>()) {
    // The same answer settles an edit made from the character list or continues the flow in
    // AwaitCreate.
    if (state_.is<SessionState::Editing>()) {
      finish_edit(message);
    } else if (state_.is<SessionState::AwaitCreate>()) {
      co_return co_await on_character_created(*created);
    }
    co_return std::nullopt;
  }
  if (message.is<M::CharacterDeleted>()) {
    if (state_.is<SessionState::Editing>()) finish_edit(message);
    co_return std::nullopt;
  }
  if (message.is<M::CharacterListReturn>()) {
    if (state_.is<SessionState::Leaving>()) co_return co_await on_character_list_return();
    co_return std::nullopt;
  }
  if (const auto* entered = message.get_if<M::WorldEntered>()) {
    // The first entry finishes the wait for the world; one that comes while already in the world
    // is a change of map.
    if (state_.is<SessionState::AwaitEnter>()) {
      world_entered(*entered);
    } else if (in_world()) {
      co_return co_await on_map_change(*entered);
    }
    co_return std::nullopt;
  }

  // Every state.
  if (const auto* notice = message.get_if<M::ServerNotice>()) co_return on_server_notice(*notice);
  if (const auto* banner = message.get_if<M::BannerNotice>()) {
    if (!banner->text.empty()) emit_event(ClientEvent::Banner{banner->text, banner->colour, banner->repeat});
    co_return std::nullopt;
  }
  if (const auto* echo = message.get_if<M::KeepAliveEcho>()) {
    on_keepalive_echo(echo->value);
    co_return std::nullopt;
  }
  // Stands before the world check because update queries are also answered outside the world.
  if (is_one_of<M::UpdateAnswer, M::UpdateChunk>(message)) co_return co_await handle_update_message(message);
  if (message.is<M::PetAttack>()) {
    on_pet_attack(message);
    co_return std::nullopt;
  }
  if (message.is<M::Unknown>()) co_return std::nullopt;

  // The world: nothing of it acts outside InWorld.
  if (!in_world()) co_return std::nullopt;
  // Chat and whispers change nothing in the session, they are only passed on as events.
  if (const auto* chat = message.get_if<M::Chat>()) {
    emit_event(ClientEvent::Chat{chat->sender, chat->text});
    co_return std::nullopt;
  }
  if (const auto* whisper = message.get_if<M::Whisper>()) {
    emit_event(ClientEvent::Whisper{whisper->sender, whisper->text});
    co_return std::nullopt;
  }
  co_return co_await handle_world_message(message);
}

// The event goes out before the session end is returned, so the text of a kick is passed on before
// the disconnect.
Step Session::on_server_notice(const ServerMessage::ServerNotice& notice) {
  if (notice.text.empty()) return std::nullopt;
  // While editing, the latest notice is kept with the state and replaces an earlier one.
  if (auto* editing = state_.get_if<SessionState::Editing>()) editing->notice = notice.text;
  const auto ending = notice_end_reason(notice.text);
  if (notice.type == 0) {
    emit_event(ClientEvent::TimedNotice{notice.text});
  } else {
    emit_event(ClientEvent::Notice{notice.text});
  }
  if (!ending) return std::nullopt;
  // The setting counts configured seconds, whose length comes from the timings: 30 with a
  // config_second of 10 ms gives a wait of 300 ms, with a full second 30,000 ms.
  const auto wait = timings().config_second * static_cast<long>(shared_->config.notice_wait_secs);
  return SessionEnd::reconnect(ending->reason, ending->code,
                               std::chrono::duration_cast<std::chrono::milliseconds>(wait));
}

// The server returns the milliseconds we sent, so the difference to the present count is the round
// trip.
void Session::on_keepalive_echo(std::uint32_t value) {
  // Sent at 4,294,967,000 and echoed at 200 after the wrap gives 296 + 200 = 496 ms.
  const std::uint32_t elapsed = session_millis() - value;  // wraps as the counter does
  // This also drops a value ahead of our counter: 1 ms ahead wraps to 4,294,967,295, far over the
  // limit.
  if (elapsed <= MAX_ECHO_MS) shared_->latency->store_measurement(elapsed);
}

// Takes the command by value, so it stays alive in the coroutine frame while a step waits. The
// pointers from get_if point into it, and each branch moves its alternative out and returns, so
// nothing is used after the move.
asio::awaitable<Step> Session::handle_command(ClientCommand command) {
  using C = ClientCommand;
  if (auto* enter = command.get_if<C::EnterWorld>()) co_return co_await on_enter_world(std::move(*enter));
  if (auto* create = command.get_if<C::CreateCharacter>()) co_return co_await on_create_character(std::move(*create));
  if (auto* remove = command.get_if<C::DeleteCharacter>()) co_return co_await on_delete_character(std::move(*remove));
  if (auto* leave = command.get_if<C::LeaveToCharacterList>()) {
    co_return co_await on_leave_to_character_list(std::move(*leave));
  }
  // The loop takes Quit itself and goes through leave_world. A Quit handled here ends the session
  // without a logout frame.
  if (command.is<C::Quit>()) co_return Step{SessionEnd::quit()};
  // Not limited to the world: commands reach this in every state.
  co_return co_await handle_world_command(std::move(command));
}

}  // namespace ovrid_client::client
