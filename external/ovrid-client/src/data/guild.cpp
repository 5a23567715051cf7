/*
 * Validates guild names and finds a guild's details by its number. The name checks run in a fixed
 * order, and the first one that fails decides the error.
 */
#include "ovrid_client/data/guild.hpp"

#include "../proto/unicode.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::data {

std::expected<void, GuildNameError> check_guild_name(std::string_view name) {
  if (name.empty()) return std::unexpected{GuildNameError::Empty};
  const auto gbk = proto::encode_gbk(name);
  if (!gbk) return std::unexpected{GuildNameError::NotGbk};
  // The limit counts GBK bytes, not UTF-8 bytes: two Chinese characters take six bytes in UTF-8
  // but usually four here.
  if (gbk->size() > GuildNameError::max_gbk_bytes) return std::unexpected{GuildNameError::too_long(gbk->size())};
  // Text that GBK encodes is well-formed UTF-8.
  for (std::string_view rest = name; const auto decoded = proto::unicode::decode_one(rest);) {
    if (proto::unicode::is_space_or_control(decoded->code_point)) return std::unexpected{GuildNameError::HasWhitespace};
    rest.remove_prefix(decoded->length);
  }
  return {};
}

const GuildInfo* find_guild_info(const std::map<std::uint32_t, GuildInfo>& infos, std::uint32_t guild_number,
                                 std::uint8_t guild_status) {
  // The status is tested first, so details stored under the number are not returned for someone
  // without a guild.
  if (guild_status == no_guild_status) return nullptr;
  const auto found = infos.find(guild_number);
  return found == infos.end() ? nullptr : &found->second;
}

}  // namespace ovrid_client::data
