/*
 * Reads the reason and the code out of a session's end, whether it holds a Stop or a Reconnect; an
 * end with neither gives an empty reason and no code.
 */
#include "ovrid_client/client/session_end.hpp"

namespace ovrid_client::client {

const std::string& SessionEnd::reason() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string none;
  if (const auto* stop = std::get_if<Stop>(&value_)) return stop->reason;
  if (const auto* reconnect = std::get_if<Reconnect>(&value_)) return reconnect->reason;
  return none;
}

std::optional<DisconnectReason> SessionEnd::code() const {
  if (const auto* stop = std::get_if<Stop>(&value_)) return stop->code;
  if (const auto* reconnect = std::get_if<Reconnect>(&value_)) return reconnect->code;
  return std::nullopt;
}

}  // namespace ovrid_client::client
