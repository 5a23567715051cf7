// The login flow: greeting, login result, the character list with its automatic choice, the way
// back to the list, and the state time-outs (the world entry in world_entry.cpp).

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/login.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/login/login_routes.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;

// Two digits and the terminator fill the three bytes exactly. The zero padding keeps the width
// fixed, so 7 gives "07" and 255 gives "ff".
std::string hex_byte(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", byte);
  return text;
}

// Draws from 0 to 9999, both ends included, and pads to four digits: 42 gives "bot0042", so the
// name is seven characters long whatever the draw. Nothing here knows which names are taken; a
// clash shows only in the server's answer to the creation.
std::string bot_name(std::mt19937_64& random) {
  std::uniform_int_distribution<int> number{0, 9999};
  char text[8];
  std::snprintf(text, sizeof text, "%04d", number(random));
  return std::string{"bot"} + text;
}

}  // namespace

// Decides without sending anything; on_character_list carries the choice out. A wanted name is
// entered if listed, else created if that is allowed and a slot is free. Without a wanted name the
// first entry is taken, and an empty list leads to a generated name. The random generator is the
// one argument that changes.
CharacterChoice choose_character(const CharacterEntries& list, const std::optional<std::string>& wanted,
                                 bool may_create, const std::optional<std::string>& just_created,
                                 std::mt19937_64& random) {
  // Dereferences just_created, so it may be called only behind a test that the name is set, as
  // both uses are.
  const auto created_but_missing = [&] {
    return CharacterChoice{CharacterChoice::Fail{"created " + *just_created + " but the server does not list it"}};
  };
  if (wanted) {
    if (login::find_entry(list, *wanted)) return {CharacterChoice::Enter{*wanted}};
    // Has to come before the Create branches. If the server confirmed a creation but left the
    // character off the list, choosing Create again would repeat the round of creating and listing
    // without end.
    if (just_created) return created_but_missing();
    if (may_create && list.size() < MAX_CHARACTERS) return {CharacterChoice::Create{*wanted}};
    if (may_create) {
      return {CharacterChoice::Fail{"character " + *wanted + " not on the account and all " +
                                    std::to_string(MAX_CHARACTERS) + " slots are taken"}};
    }
    return {CharacterChoice::Fail{"character " + *wanted + " not on the account and creating is off"}};
  }
  if (!list.empty()) return {CharacterChoice::Enter{list.front().name}};
  // Drawn before the two tests below, so the generator moves on even when the result is a Fail.
  // Drawing later would change the numbers that its next user sees.
  std::string name = bot_name(random);
  if (just_created) return created_but_missing();
  if (may_create) return {CharacterChoice::Create{std::move(name)}};
  return {CharacterChoice::Fail{"account has no characters and creating is off"}};
}

SessionEnd Session::on_state_timeout() {
  if (const auto* entering = state_.get_if<SessionState::AwaitEnter>()) {
    // The count is kept in shared_ and world_entered sets it back to 0, so only time-outs without
    // a successful entry between them add up. The first and second fall through to the reconnect
    // at the end; the third stops.
    const std::uint32_t count = ++shared_->enter_timeouts;
    if (count >= 3) {
      return SessionEnd::stop("entering " + entering->name + " timed out " + std::to_string(count) + " times in a row",
                              DisconnectReason::EnterTimedOut);
    }
  }
  // An edit still waiting holds the reply of whoever asked for it. The edit is moved out of the
  // state and its reply gets NoAnswer before the session ends, so that the asker is not left
  // waiting.
  if (auto* editing = state_.get_if<SessionState::Editing>()) {
    CharacterEdit edit = std::move(editing->edit);
    if (auto* remove = std::get_if<CharacterEdit::Delete>(&edit.value)) {
      remove->reply.send(std::unexpected(DeleteCharacterError{DeleteCharacterError::NoAnswer}));
    } else if (auto* create = std::get_if<CharacterEdit::Create>(&edit.value)) {
      create->reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NoAnswer}));
    }
  }
  return SessionEnd::reconnect("timed out in " + std::string{state_.name()});
}

// Keeps our id for world_entered, which builds the own character with it, then answers with the
// login request. AwaitAuth is set only once the write has succeeded; a write error becomes the end
// of the session instead.
asio::awaitable<Step> Session::on_greeting(const ServerMessage::Greeting& greeting) {
  own_id_ = greeting.own_id;
  const auto& config = shared_->config;
  const auto body = proto::build_login_request(*cipher_, config.account, config.password.reveal());
  if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
  set_state(SessionState::AwaitAuth{});
  co_return std::nullopt;
}

// Only code 1 lets the session go on, by asking for the characters. Codes 0, 2, 5 and 6 stop it,
// while 3, 4 and unknown codes end it with a reconnect.
asio::awaitable<Step> Session::on_login_result(std::uint8_t code) {
  switch (code) {
    case 0: co_return SessionEnd::stop("wrong password", DisconnectReason::WrongPassword);
    case 1: co_return co_await request_character_list(std::nullopt);
    case 2:
      co_return SessionEnd::stop("account " + shared_->config.account + " does not exist",
                                 DisconnectReason::NoSuchAccount);
    case 3:
      // The one reconnect here that brings its own wait. The cast cuts to whole milliseconds, so a
      // finer setting would lose its fraction.
      co_return SessionEnd::reconnect(
          "account already connected", DisconnectReason::AlreadyOnline,
          std::chrono::duration_cast<std::chrono::milliseconds>(timings().already_online_wait));
    case 4: co_return SessionEnd::reconnect("server full", DisconnectReason::ServerFull);
    case 5: co_return SessionEnd::stop("account is blocked", DisconnectReason::Blocked);
    case 6:
      co_return SessionEnd::stop("server requires a different client version (login version bytes)",
                                 DisconnectReason::VersionRefused);
    default: co_return SessionEnd::reconnect("unknown login result 0x" + hex_byte(code));
  }
}

// The name given here travels in AwaitCharList until the list arrives, where choose_character uses
// it to notice a created character that is not listed. After the login and on the way back from
// the world there is no such name. The state changes only after a successful write.
asio::awaitable<Step> Session::request_character_list(std::optional<std::string> just_created) {
  auto body = proto::msg::build_character_list_request();
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  SessionState::AwaitCharList next{std::move(just_created)};
  set_state(std::move(next));
  co_return std::nullopt;
}

// Must run in AwaitCharList, since the state is dereferenced unchecked; the `on` overload for that
// state sees to it. The outcome is a wait for the user's choice, the world entry, a creation or
// the end of the session.
asio::awaitable<Step> Session::on_character_list(const CharacterEntries& list) {
  const std::optional<std::string> just_created = state_.get_if<SessionState::AwaitCharList>()->just_created;
  const auto& config = shared_->config;
  auto& remembered = shared_->remembered_character;
  // With manual choice a remembered character is forgotten once the list lacks it, and the session
  // then waits in ChoosingCharacter. With automatic choice a missing one stays remembered and may
  // be created again below.
  if (config.choose_manually) {
    if (remembered && !login::find_entry(list, *remembered)) remembered.reset();
    if (!remembered) {
      SessionState::ChoosingCharacter choosing{list};
      set_state(std::move(choosing));
      co_return std::nullopt;
    }
  }
  // The remembered character goes before the configured one. With manual choice this line is
  // reached only when the remembered one is listed, so the result is then Enter.
  const std::optional<std::string> wanted = remembered ? remembered : config.character;
  CharacterChoice choice = choose_character(list, wanted, config.create_class.has_value(), just_created, random_);
  if (auto* enter = std::get_if<CharacterChoice::Enter>(&choice.value)) {
    // The lookup cannot give null: an Enter name was either just found in this list or taken from
    // its first entry.
    co_return co_await enter_world(*login::find_entry(list, enter->name));
  }
  if (auto* create = std::get_if<CharacterChoice::Create>(&choice.value)) {
    // Create is chosen only when may_create was true, which here means that create_class has a
    // value, so the dereference holds.
    auto body = proto::msg::build_create_character(create->name, class_family(*config.create_class));
    if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
    // The name is moved only now because the request body above still reads it.
    SessionState::AwaitCreate next{std::move(create->name)};
    set_state(std::move(next));
    co_return std::nullopt;
  }
  co_return SessionEnd::stop(std::get<CharacterChoice::Fail>(choice.value).text, DisconnectReason::ConnectionLost);
}

// Needs the AwaitCreate state, which holds the name that was asked for. An answer without a
// character stops the session; otherwise a fresh list is requested and the name goes along as
// just_created.
asio::awaitable<Step> Session::on_character_created(const ServerMessage::CharacterCreated& created) {
  std::string name = state_.get_if<SessionState::AwaitCreate>()->name;
  if (!created.character) {
    co_return SessionEnd::stop("creating " + name + " failed (code " + std::to_string(created.result) +
                                   "): name taken or invalid",
                               DisconnectReason::ConnectionLost);
  }
  co_return co_await request_character_list(std::move(name));
}

namespace login {

// Gives the first entry with exactly this name, or null. The pointer leads into the list, so it is
// good only while the list lives unchanged.
const proto::msg::CharacterEntry* find_entry(const CharacterEntries& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.name == name; });
  return found == list.end() ? nullptr : &*found;
}

// The state parameter is what ties a handler to its state: the message route picks the overload by
// type. The session's coroutine keeps a reference to the message and starts only when awaited, so
// the message has to live until the step is done.
asio::awaitable<Step> on(Session& session, S::AwaitGreeting&, const M::Greeting& message) {
  return session.on_greeting(message);
}

asio::awaitable<Step> on(Session& session, S::AwaitAuth&, const M::LoginResult& message) {
  return session.on_login_result(message.code);
}

asio::awaitable<Step> on(Session& session, S::AwaitCharList&, const M::CharacterList& message) {
  return session.on_character_list(message.characters);
}

asio::awaitable<Step> on(Session& session, S::AwaitCreate&, const M::CharacterCreated& message) {
  return session.on_character_created(message);
}

asio::awaitable<Step> on(Session& session, S::Leaving&, const M::CharacterListReturn&) {
  return session.request_character_list(std::nullopt);
}

Step run(Session&, C::Quit) { return SessionEnd::quit(); }

}  // namespace login

}  // namespace ovrid_client::client
