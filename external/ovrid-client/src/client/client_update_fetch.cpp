// The update service's download: one piece of a build at an offset.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<std::vector<std::uint8_t>, UpdateServiceError> Client::fetch_update(std::uint32_t build_id,
                                                                            std::uint32_t offset) {
  return request_within_update_limit(ClientCommand::FetchUpdate{{}, build_id, offset});
}

}  // namespace ovrid_client::client
