#include "charset.hpp"

#include <array>
#include <optional>

#include "ovrid_client/proto/gb_tables.hpp"

// Windows has no iconv, and its code page 936 is not glibc's GBK (it maps 0x80, for one): the
// library's own tables, read out of glibc, convert instead, so the bytes and the places of
// refusal are those of the Linux build.
namespace ovrid_client::proto {
namespace {

struct Direction {
  gb_tables::Charset to;
  gb_tables::Charset from;
};

// The handle names one of these, so a converter needs nothing freed.
constexpr std::size_t charset_count = 5;
constexpr auto directions = [] {
  std::array<Direction, charset_count * charset_count> all{};
  for (std::size_t to = 0; to < charset_count; ++to) {
    for (std::size_t from = 0; from < charset_count; ++from) {
      all[to * charset_count + from] = {static_cast<gb_tables::Charset>(to), static_cast<gb_tables::Charset>(from)};
    }
  }
  return all;
}();

const Direction* direction_of(const char* to, const char* from) {
  const auto target = gb_tables::charset_named(to);
  const auto source = gb_tables::charset_named(from);
  if (!target || !source || !gb_tables::can_convert(*target, *source)) return nullptr;
  return &directions[static_cast<std::size_t>(*target) * charset_count + static_cast<std::size_t>(*source)];
}

}  // namespace

Converter::Converter(const char* to, const char* from) : handle_{const_cast<Direction*>(direction_of(to, from))} {}

Converter::~Converter() = default;

bool Converter::usable() const { return handle_ != nullptr; }

bool Converter::convert(std::span<const std::uint8_t> input, std::string& out, Mend mend) {
  const auto& direction = *static_cast<const Direction*>(handle_);
  return gb_tables::convert(direction.to, direction.from, input, out, mend);
}

}  // namespace ovrid_client::proto
