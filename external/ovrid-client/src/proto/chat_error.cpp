#include "ovrid_client/proto/chat_error.hpp"

namespace ovrid_client::proto {

std::string ChatError::to_string() const {
  switch (kind()) {
    case NotInWorld: return "not in the world";
    case NothingToSay: return "nothing to say";
    case TooLong:
      return "line is " + std::to_string(std::get<std::size_t>(payload())) + " bytes, at most " +
             std::to_string(max_line_gbk_bytes);
    case LooksLikeCommand: return "line starts with '/', a server command";
    case CommandWithoutSlash: return "a command starts with '/'";
    case NotGbk: return "line has characters GBK cannot encode";
    case BadWhisperName: return "not a character name to whisper to";
    case ClientStopped: return "client stopped";
  }
  return {};
}

}  // namespace ovrid_client::proto
