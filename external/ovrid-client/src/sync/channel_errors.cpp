/*
 * Gives each channel error value a short text for messages. The texts of fixed wording are views
 * of string literals, so they stay valid after the call; the broadcast error returns an owned
 * string because one of its texts holds a count. The return after each switch serves a value
 * outside the named ones, so there is a text for any input.
 */
#include "ovrid_client/sync/channel_errors.hpp"

namespace ovrid_client::sync {

namespace {
constexpr std::string_view channel_closed = "channel closed";
}

std::string_view to_string(SendError) { return channel_closed; }

std::string_view to_string(TrySendError error) {
  switch (error) {
    case TrySendError::Full: return "channel full";
    case TrySendError::Closed: return channel_closed;
  }
  return channel_closed;
}

std::string_view to_string(TryReceiveError error) {
  switch (error) {
    case TryReceiveError::Empty: return "channel empty";
    case TryReceiveError::Closed: return channel_closed;
  }
  return channel_closed;
}

std::string_view to_string(ReplyError error) {
  switch (error) {
    case ReplyError::Closed: return "reply channel closed without a value";
    case ReplyError::TimedOut: return "no reply within the time limit";
  }
  return channel_closed;
}

std::string BroadcastError::to_string() const {
  switch (kind) {
    case BroadcastErrorKind::Empty: return "channel empty";
    case BroadcastErrorKind::Closed: return std::string{channel_closed};
    // The only kind that reads missed: with missed = 3 the text is "receiver lagged: 3 items
    // lost".
    case BroadcastErrorKind::Lagged: {
      std::string text = "receiver lagged: ";
      text += std::to_string(missed);
      text += " items lost";
      return text;
    }
  }
  return std::string{channel_closed};
}

}  // namespace ovrid_client::sync
