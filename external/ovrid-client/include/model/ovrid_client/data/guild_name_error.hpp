#pragma once
// Why a guild name fails its check (empty, not GBK, over 8 GBK bytes, white space); shape as in
// ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::data {

enum class GuildNameErrorKind : std::uint8_t { Empty, TooLong, NotGbk, HasWhitespace };

struct GuildNameError : ErrorFamily<GuildNameErrorKind, std::size_t> {
  using enum GuildNameErrorKind;
  static constexpr std::size_t kind_count = 4;
  static constexpr std::size_t max_gbk_bytes = 8;

  constexpr GuildNameError(Kind kind) : ErrorFamily{bare(kind, {TooLong})} {}
  // The payload is the name's GBK length.
  [[nodiscard]] static GuildNameError too_long(std::size_t gbk_length) { return {TooLong, gbk_length}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::data
