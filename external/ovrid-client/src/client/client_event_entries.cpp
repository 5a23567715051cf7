// Entries into the timed events: the castle, the square and the entry questions.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<void, CastleEntryError> Client::enter_castle(std::uint8_t castle, std::uint8_t slot) {
  return request(ClientCommand::EnterCastle{{}, castle, slot});
}

Request<void, SquareEntryError> Client::enter_square(std::uint8_t square, std::uint8_t slot) {
  return request(ClientCommand::EnterSquare{{}, square, slot});
}

Request<std::optional<std::uint8_t>, EventInfoError> Client::ask_event_entry(std::uint8_t event, std::uint8_t second) {
  return request(ClientCommand::AskEventEntry{{}, event, second});
}

}  // namespace ovrid_client::client
