// Character list and the update service.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<void, EnterError> Client::enter_world(std::string name) {
  ClientCommand::EnterWorld command;
  command.name = std::move(name);
  return request(std::move(command));
}

Request<void, DeleteCharacterError> Client::delete_character(std::string name) {
  ClientCommand::DeleteCharacter command;
  command.name = std::move(name);
  return request(std::move(command));
}

Request<void, StateError> Client::leave_to_character_list() { return request(ClientCommand::LeaveToCharacterList{}); }
Request<proto::msg::CharacterEntry, CreateCharacterError> Client::create_character(std::string name,
                                                                                   ClassByte class_byte) {
  if (auto checked = proto::check_character_name(name); !checked) {
    co_return std::unexpected(CreateCharacterError::bad_name(checked.error()));
  }
  ClientCommand::CreateCharacter command;
  command.name = std::move(name);
  command.class_byte = class_byte;
  co_return co_await request(std::move(command));
}

Request<UpdateAnswer, UpdateServiceError> Client::ask_update(UpdateQuery query) {
  ClientCommand::AskUpdate command;
  command.query = std::move(query);
  return request_within_update_limit(std::move(command));
}

Request<std::vector<std::uint8_t>, UpdateServiceError> Client::fetch_update(std::uint32_t build_id,
                                                                            std::uint32_t offset) {
  ClientCommand::FetchUpdate command;
  command.build_id = build_id;
  command.offset = offset;
  return request_within_update_limit(std::move(command));
}

}  // namespace ovrid_client::client
