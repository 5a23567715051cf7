/*
 * Turns a guild name error into a short phrase, taking the GBK byte count from the payload when
 * the name is too long.
 */
#include "ovrid_client/data/guild_name_error.hpp"

namespace ovrid_client::data {

std::string GuildNameError::to_string() const {
  switch (kind()) {
    case Empty: return "empty";
    case TooLong:
      return std::to_string(std::get<std::size_t>(payload())) + " GBK bytes, at most " + std::to_string(max_gbk_bytes);
    case NotGbk: return "has characters GBK cannot encode";
    case HasWhitespace: return "has whitespace";
  }
  return {};
}

}  // namespace ovrid_client::data
