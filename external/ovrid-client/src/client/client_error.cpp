/*
 * Turns a client error into readable text by its kind, adding the detail from the payload where
 * the kind has one.
 */
#include "ovrid_client/client/client_error.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

std::string ClientError::to_string() const {
  switch (kind()) {
    case Stopped: return std::string{texts::client_stopped};
    // The kind and the payload must agree: std::get throws if the payload holds another type than
    // the case asks for.
    case BadConfig: return texts::with_detail("bad client config", std::get<std::string>(payload()));
    case StoppedWith: return texts::with_detail(texts::client_stopped, std::get<ClientStopReason>(payload()).reason);
  }
  // Reached only when kind() is none of the three values above; the text is then empty.
  return {};
}

}  // namespace ovrid_client::client
