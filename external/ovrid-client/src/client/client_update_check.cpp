// The update service's question: is there a newer build than ours.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<UpdateAnswer, UpdateServiceError> Client::ask_update(UpdateQuery query) {
  return request_within_update_limit(ClientCommand::AskUpdate{{}, std::move(query)});
}

}  // namespace ovrid_client::client
