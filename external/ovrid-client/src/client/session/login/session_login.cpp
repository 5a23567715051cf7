// The login flow: greeting, login result, the character list with its automatic choice and its
// commands, the world entry, the way back to the list, and the state time-outs.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "log.hpp"
#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/login.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/login/login_routes.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;

const proto::msg::CharacterEntry* find_entry(const CharacterEntries& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.name == name; });
  return found == list.end() ? nullptr : &*found;
}

std::string hex_byte(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", byte);
  return text;
}

std::string bot_name(std::mt19937_64& random) {
  std::uniform_int_distribution<int> number{0, 9999};
  char text[8];
  std::snprintf(text, sizeof text, "%04d", number(random));
  return std::string{"bot"} + text;
}

}  // namespace

CharacterChoice choose_character(const CharacterEntries& list, const std::optional<std::string>& wanted,
                                 bool may_create, const std::optional<std::string>& just_created,
                                 std::mt19937_64& random) {
  const auto created_but_missing = [&] {
    return CharacterChoice{CharacterChoice::Fail{"created " + *just_created + " but the server does not list it"}};
  };
  if (wanted) {
    if (find_entry(list, *wanted)) return {CharacterChoice::Enter{*wanted}};
    if (just_created) return created_but_missing();
    if (may_create && list.size() < MAX_CHARACTERS) return {CharacterChoice::Create{*wanted}};
    if (may_create) {
      return {CharacterChoice::Fail{"character " + *wanted + " not on the account and all " +
                                    std::to_string(MAX_CHARACTERS) + " slots are taken"}};
    }
    return {CharacterChoice::Fail{"character " + *wanted + " not on the account and creating is off"}};
  }
  if (!list.empty()) return {CharacterChoice::Enter{list.front().name}};
  std::string name = bot_name(random);
  if (just_created) return created_but_missing();
  if (may_create) return {CharacterChoice::Create{std::move(name)}};
  return {CharacterChoice::Fail{"account has no characters and creating is off"}};
}

SessionEnd Session::on_state_timeout() {
  if (const auto* entering = state_.get_if<SessionState::AwaitEnter>()) {
    const std::uint32_t count = ++shared_->enter_timeouts;
    if (count >= 3) {
      return SessionEnd::stop("entering " + entering->name + " timed out " + std::to_string(count) + " times in a row",
                              DisconnectReason::EnterTimedOut);
    }
  }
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

asio::awaitable<Step> Session::on_greeting(const ServerMessage::Greeting& greeting) {
  own_id_ = greeting.own_id;
  const auto& config = shared_->config;
  const auto body = proto::build_login_request(*cipher_, config.account, config.password.reveal());
  if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
  set_state(SessionState::AwaitAuth{});
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_login_result(std::uint8_t code) {
  switch (code) {
    case 0: co_return SessionEnd::stop("wrong password", DisconnectReason::WrongPassword);
    case 1: co_return co_await request_character_list(std::nullopt);
    case 2:
      co_return SessionEnd::stop("account " + shared_->config.account + " does not exist",
                                 DisconnectReason::NoSuchAccount);
    case 3:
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

asio::awaitable<Step> Session::request_character_list(std::optional<std::string> just_created) {
  auto body = proto::msg::build_character_list_request();
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  SessionState::AwaitCharList next{std::move(just_created)};
  set_state(std::move(next));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_character_list(const CharacterEntries& list) {
  const std::optional<std::string> just_created = state_.get_if<SessionState::AwaitCharList>()->just_created;
  const auto& config = shared_->config;
  auto& remembered = shared_->remembered_character;
  if (config.choose_manually) {
    if (remembered && !find_entry(list, *remembered)) remembered.reset();
    if (!remembered) {
      SessionState::ChoosingCharacter choosing{list};
      set_state(std::move(choosing));
      co_return std::nullopt;
    }
  }
  const std::optional<std::string> wanted = remembered ? remembered : config.character;
  CharacterChoice choice = choose_character(list, wanted, config.create_class.has_value(), just_created, random_);
  if (auto* enter = std::get_if<CharacterChoice::Enter>(&choice.value)) {
    co_return co_await enter_world(*find_entry(list, enter->name));
  }
  if (auto* create = std::get_if<CharacterChoice::Create>(&choice.value)) {
    auto body = proto::msg::build_create_character(create->name, class_family(*config.create_class));
    if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
    SessionState::AwaitCreate next{std::move(create->name)};
    set_state(std::move(next));
    co_return std::nullopt;
  }
  co_return SessionEnd::stop(std::get<CharacterChoice::Fail>(choice.value).text, DisconnectReason::ConnectionLost);
}

asio::awaitable<Step> Session::enter_world(proto::msg::CharacterEntry entry) {
  if (shared_->config.keepalive_secs != 0) {
    if (Step end = co_await send_keepalive()) co_return end;
  }
  auto body = proto::msg::build_enter_world(entry.name_bytes);
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  SessionState::AwaitEnter next{std::move(entry.name), entry.level, entry.class_byte};
  set_state(std::move(next));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_character_created(const ServerMessage::CharacterCreated& created) {
  std::string name = state_.get_if<SessionState::AwaitCreate>()->name;
  if (!created.character) {
    co_return SessionEnd::stop("creating " + name + " failed (code " + std::to_string(created.result) +
                                   "): name taken or invalid",
                               DisconnectReason::ConnectionLost);
  }
  co_return co_await request_character_list(std::move(name));
}

void Session::finish_edit(const ServerMessage::CharacterCreated* created, bool deleted,
                          std::optional<std::uint8_t> failure) {
  auto& editing = *state_.get_if<SessionState::Editing>();
  CharacterEntries list = std::move(editing.characters);
  CharacterEdit edit = std::move(editing.edit);
  const std::optional<std::string> notice = std::move(editing.notice);

  const bool was_deleted = deleted;
  const bool has_entry = created && created->character;

  if (auto* create = std::get_if<CharacterEdit::Create>(&edit.value)) {
    if (has_entry) {
      const auto& c = *created->character;
      proto::msg::CharacterEntry entry{
          .slot = c.slot, .name = c.name, .level = c.level, .class_byte = c.class_byte, .name_bytes = c.name_bytes};
      list.push_back(entry);
      SessionState::ChoosingCharacter choosing{std::move(list)};
      set_state(std::move(choosing));
      create->reply.send(std::move(entry));
      return;
    }
    SessionState::ChoosingCharacter choosing{std::move(list)};
    set_state(std::move(choosing));
    if (failure == 0) {
      create->reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NameTaken}));
    } else {
      create->reply.send(std::unexpected(notice ? CreateCharacterError::refused(*notice)
                                                : CreateCharacterError{CreateCharacterError::Refused}));
    }
    return;
  }
  auto& remove = std::get<CharacterEdit::Delete>(edit.value);
  if (was_deleted) std::erase_if(list, [&](const auto& entry) { return entry.name == remove.name; });
  SessionState::ChoosingCharacter choosing{std::move(list)};
  set_state(std::move(choosing));
  if (was_deleted) {
    remove.reply.send({});
  } else {
    remove.reply.send(std::unexpected(notice ? DeleteCharacterError::refused(*notice)
                                             : DeleteCharacterError{DeleteCharacterError::Refused}));
  }
}

void Session::world_entered(const ServerMessage::WorldEntered& entered) {
  const auto entering = std::move(*state_.get_if<SessionState::AwaitEnter>());
  const auto now = this->now();
  shared_->enter_timeouts = 0;
  shared_->world_entered_at = now;
  ++shared_->map_changes;
  terrain::forget_event_map_terrain(*shared_->terrain, entered.map);

  auto world = std::make_unique<world::World>(entering.name, now);
  if (entered.figures) static_cast<proto::msg::CharacterFigures&>(world->counters) = *entered.figures;
  world->counters.level = entering.level;
  world->counters.class_byte = entering.class_byte;
  world->own.map = entered.map;
  world->own.x = entered.x;
  world->own.y = entered.y;
  world->own.facing = entered.direction;
  SessionState::InWorld next;
  next.world = std::move(world);
  set_state(std::move(next));

  const auto& in = *in_world();
  OwnCharacter own = build_own_character(*in.world, own_id_, shared_->map_changes, walk_view(),
                                         shared_->config.weapon_speeds.get(), now);
  session_log().info("entered the world as {}", entering.name);
  emit_event(ClientEvent::EnteredWorld{std::move(own)});
}

asio::awaitable<Step> Session::on_enter_world(ClientCommand::EnterWorld command) {
  const auto* choosing = state_.get_if<SessionState::ChoosingCharacter>();
  if (!choosing) {
    command.reply.send(std::unexpected(EnterError{EnterError::NotChoosing}));
    co_return std::nullopt;
  }
  const auto* entry = find_entry(choosing->characters, command.name);
  if (!entry) {
    command.reply.send(std::unexpected(EnterError{EnterError::NoSuchCharacter}));
    co_return std::nullopt;
  }
  shared_->remembered_character = command.name;
  if (Step end = co_await enter_world(*entry)) co_return end;
  command.reply.send({});
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_create_character(ClientCommand::CreateCharacter command) {
  const auto* choosing = state_.get_if<SessionState::ChoosingCharacter>();
  if (!choosing) {
    command.reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NotAtCharacterList}));
    co_return std::nullopt;
  }
  if (choosing->characters.size() >= MAX_CHARACTERS) {
    command.reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::SlotsFull}));
    co_return std::nullopt;
  }
  if (find_entry(choosing->characters, command.name)) {
    command.reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NameTaken}));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_create_character(command.name, class_family(command.class_byte));
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  CharacterEntries list = std::move(state_.get_if<SessionState::ChoosingCharacter>()->characters);
  SessionState::Editing editing{std::move(list), CharacterEdit{CharacterEdit::Create{std::move(command.reply)}}, {}};
  set_state(std::move(editing));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_delete_character(ClientCommand::DeleteCharacter command) {
  const auto* choosing = state_.get_if<SessionState::ChoosingCharacter>();
  if (!choosing) {
    command.reply.send(std::unexpected(DeleteCharacterError{DeleteCharacterError::NotAtCharacterList}));
    co_return std::nullopt;
  }
  const auto* entry = find_entry(choosing->characters, command.name);
  if (!entry) {
    command.reply.send(std::unexpected(DeleteCharacterError{DeleteCharacterError::NoSuchCharacter}));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_delete_character(entry->name_bytes);
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  CharacterEntries list = std::move(state_.get_if<SessionState::ChoosingCharacter>()->characters);
  CharacterEdit edit{CharacterEdit::Delete{std::move(command.name), std::move(command.reply)}};
  SessionState::Editing editing{std::move(list), std::move(edit), {}};
  set_state(std::move(editing));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_leave_to_character_list(ClientCommand::LeaveToCharacterList command) {
  if (!in_world()) {
    command.reply.send(std::unexpected(StateError{StateError::NotInWorld}));
    co_return std::nullopt;
  }
  shared_->remembered_character.reset();
  auto body = proto::msg::build_leave_to_character_list();
  if (Step end = co_await write_request(*this, proto::FrameKind::C3, std::move(body))) co_return end;
  set_state(SessionState::Leaving{});
  command.reply.send({});
  co_return std::nullopt;
}

namespace login {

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

void on(Session& session, S::Editing&, const M::CharacterCreated& message) {
  const std::optional<std::uint8_t> failure =
      message.character ? std::nullopt : std::optional<std::uint8_t>{message.result};
  session.finish_edit(&message, false, failure);
}

void on(Session& session, S::Editing&, const M::CharacterDeleted& message) {
  const bool deleted = message.result == 1;
  session.finish_edit(nullptr, deleted, deleted ? std::nullopt : std::optional<std::uint8_t>{message.result});
}

asio::awaitable<Step> on(Session& session, S::Leaving&, const M::CharacterListReturn&) {
  return session.request_character_list(std::nullopt);
}

void on(Session& session, S::AwaitEnter&, const M::WorldEntered& message) { session.world_entered(message); }

asio::awaitable<Step> run(Session& session, C::EnterWorld command) { return session.on_enter_world(std::move(command)); }

asio::awaitable<Step> run(Session& session, C::CreateCharacter command) {
  return session.on_create_character(std::move(command));
}

asio::awaitable<Step> run(Session& session, C::DeleteCharacter command) {
  return session.on_delete_character(std::move(command));
}

asio::awaitable<Step> run(Session& session, C::LeaveToCharacterList command) {
  return session.on_leave_to_character_list(std::move(command));
}

Step run(Session&, C::Quit) { return SessionEnd::quit(); }

}  // namespace login

}  // namespace ovrid_client::client
