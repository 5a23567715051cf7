// The commands at the character list: enter the world with a character, create one, delete one,
// and the way back to the list from the world; the server's answers to the edits.

#include <utility>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/login/login_routes.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {

using proto::msg::ServerMessage;

// Ends the edit that on_create_character or on_delete_character parked in the Editing state. The
// pending edit, not the arguments, decides between the two branches. The state must be Editing,
// since the pointer is not tested.
void Session::finish_edit(const ServerMessage::CharacterCreated* created, bool deleted,
                          std::optional<std::uint8_t> failure) {
  auto& editing = *state_.get_if<SessionState::Editing>();
  // List, edit and notice are moved out first because set_state replaces the state that editing
  // refers to; after that call the reference must not be used.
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
      // The state changes before the reply is sent, so whoever gets the answer can give the next
      // list command at once. The other outcomes keep the same order.
      set_state(std::move(choosing));
      create->reply.send(std::move(entry));
      return;
    }
    SessionState::ChoosingCharacter choosing{std::move(list)};
    set_state(std::move(choosing));
    // A result of 0 means that the name is taken. For other results the reply carries the server
    // notice that arrived during the edit, if there was one, and a plain Refused otherwise.
    if (failure == 0) {
      create->reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NameTaken}));
    } else {
      create->reply.send(std::unexpected(notice ? CreateCharacterError::refused(*notice)
                                                : CreateCharacterError{CreateCharacterError::Refused}));
    }
    return;
  }
  auto& remove = std::get<CharacterEdit::Delete>(edit.value);
  // The name kept in the edit finds the entry, and it goes only after the server confirmed the
  // deletion; a refusal hands the list back unchanged.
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

asio::awaitable<Step> Session::on_enter_world(ClientCommand::EnterWorld command) {
  const auto* choosing = state_.get_if<SessionState::ChoosingCharacter>();
  if (!choosing) {
    command.reply.send(std::unexpected(EnterError{EnterError::NotChoosing}));
    co_return std::nullopt;
  }
  const auto* entry = login::find_entry(choosing->characters, command.name);
  if (!entry) {
    command.reply.send(std::unexpected(EnterError{EnterError::NoSuchCharacter}));
    co_return std::nullopt;
  }
  // Set before the entry starts, so it stays set even when enter_world ends the session. Leaving
  // for the character list clears it.
  shared_->remembered_character = command.name;
  // Success is sent only after enter_world came back without an end; otherwise the step returns
  // with that end before the send.
  if (Step end = co_await enter_world(*entry)) co_return end;
  command.reply.send({});
  co_return std::nullopt;
}

// A wrong state, a full list and a name already listed are refused here without asking the server.
// Otherwise the reply waits in Editing until CharacterCreated comes.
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
  if (login::find_entry(choosing->characters, command.name)) {
    command.reply.send(std::unexpected(CreateCharacterError{CreateCharacterError::NameTaken}));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_create_character(command.name, class_family(command.class_byte));
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  // Fetched again because choosing is const and the list is to be moved out. The pointer is not
  // tested, so this relies on the state still being ChoosingCharacter after the write.
  CharacterEntries list = std::move(state_.get_if<SessionState::ChoosingCharacter>()->characters);
  // The notice starts empty, so just one that arrives during this edit can become the reason of a
  // refusal.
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
  const auto* entry = login::find_entry(choosing->characters, command.name);
  if (!entry) {
    command.reply.send(std::unexpected(DeleteCharacterError{DeleteCharacterError::NoSuchCharacter}));
    co_return std::nullopt;
  }
  // Sends the name as the bytes held in the list entry, not as command.name. The body is built
  // before the list is moved, and entry must not be used after that move.
  auto body = proto::msg::build_delete_character(entry->name_bytes);
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  CharacterEntries list = std::move(state_.get_if<SessionState::ChoosingCharacter>()->characters);
  // Name and reply travel with the edit: finish_edit needs the name to erase the entry and the
  // reply to answer the command.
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
  // Forgotten before the request goes out, so the character is no longer remembered even if the
  // write ends the session.
  shared_->remembered_character.reset();
  auto body = proto::msg::build_leave_to_character_list();
  if (Step end = co_await write_request(*this, proto::FrameKind::C3, std::move(body))) co_return end;
  // Success tells that the request is out, not that the list is there; the Leaving state waits for
  // CharacterListReturn.
  set_state(SessionState::Leaving{});
  command.reply.send({});
  co_return std::nullopt;
}

namespace login {

void on(Session& session, S::Editing&, const M::CharacterCreated& message) {
  // A character in the message is what counts as success. Without one the result code is passed on
  // even when it is 0, which finish_edit tells apart from no failure at all.
  const std::optional<std::uint8_t> failure =
      message.character ? std::nullopt : std::optional<std::uint8_t>{message.result};
  session.finish_edit(&message, false, failure);
}

void on(Session& session, S::Editing&, const M::CharacterDeleted& message) {
  // Result 1 alone confirms a deletion; with any other value the entry stays in the list.
  const bool deleted = message.result == 1;
  session.finish_edit(nullptr, deleted, deleted ? std::nullopt : std::optional<std::uint8_t>{message.result});
}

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

}  // namespace login

}  // namespace ovrid_client::client
