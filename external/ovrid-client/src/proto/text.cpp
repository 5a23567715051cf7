#include "ovrid_client/proto/text.hpp"

#include <algorithm>
#include <string>

#include "charset.hpp"
#include "unicode.hpp"

namespace ovrid_client::proto {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

// A malformed GB18030 sequence becomes one U+FFFD: a lead byte takes a non-ASCII second byte with
// it, an ASCII byte after it is read again on its own. A single 0x80 is the euro sign in GBK,
// which glibc's GB18030 does not know.
Mending mend_gb18030(std::span<const std::uint8_t> rest) {
  if (rest[0] == 0x80) return {1, "\u20AC"};
  if (rest.size() >= 2 && rest[0] >= 0x81 && rest[0] <= 0xFE && rest[1] >= 0x80) return {2, replacement_character};
  return {1, replacement_character};
}

Mending mend_utf16(std::span<const std::uint8_t>) { return {2, replacement_character}; }

std::string decode_lenient(Converter& converter, std::span<const std::uint8_t> bytes, Mend mend) {
  std::string out;
  if (converter.usable() && converter.convert(bytes, out, mend)) {
    return out;
  }
  // Without the converter only ASCII can be read.
  out.clear();
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else {
      out += replacement_character;
    }
  }
  return out;
}

// glibc's UTF-8 to UTF-8 conversion lets the old five- and six-byte forms through, so this one
// is checked by hand.
std::string decode_utf8(std::span<const std::uint8_t> bytes) {
  std::string_view rest{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  std::string out;
  out.reserve(rest.size());
  while (!rest.empty()) {
    const auto decoded = unicode::decode_one(rest);
    const std::size_t length = decoded ? decoded->length : 1;
    if (decoded) {
      out += rest.substr(0, length);
    } else {
      out += replacement_character;
    }
    rest.remove_prefix(length);
  }
  return out;
}

std::string decode_utf16(std::span<const std::uint8_t> units, bool little_endian) {
  // The field ends at the first aligned zero code unit.
  std::size_t end = units.size();
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    if (units[i] == 0 && units[i + 1] == 0) {
      end = i;
      break;
    }
  }
  thread_local Converter from_le{"UTF-8", "UTF-16LE"};
  thread_local Converter from_be{"UTF-8", "UTF-16BE"};
  return decode_lenient(little_endian ? from_le : from_be, units.first(end), mend_utf16);
}

bool starts_with(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encode_gbk(std::string_view utf8) {
  thread_local Converter to_gbk{"GBK", "UTF-8"};
  if (!to_gbk.usable()) return std::nullopt;
  std::string out;
  const auto bytes = std::span{reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()};
  if (!to_gbk.convert(bytes, out, [](std::span<const std::uint8_t>) { return Mending{}; })) {
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(out.begin(), out.end());
}

std::string decode_gbk_field(std::span<const std::uint8_t> field) {
  std::string text;
  if (starts_with(field, {0xFF, 0xFE}) || starts_with(field, {0xFE, 0xFF})) {
    // A UTF-16 text holds zero bytes inside its characters, so it is not cut at the first one.
    text = decode_utf16(field.subspan(2), field[0] == 0xFF);
  } else {
    std::size_t end = 0;
    while (end < field.size() && field[end] != 0) ++end;
    const auto cut = field.first(end);
    if (starts_with(cut, {0xEF, 0xBB, 0xBF})) {
      text = decode_utf8(cut.subspan(3));
    } else {
      // The WHATWG GBK decoder is the GB18030 decoder (0x80 is the euro sign).
      thread_local Converter from_gb18030{"UTF-8", "GB18030"};
      text = decode_lenient(from_gb18030, cut, mend_gb18030);
    }
  }
  return std::string{trim_white_space(text)};
}

}  // namespace ovrid_client::proto
