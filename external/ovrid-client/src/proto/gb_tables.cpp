#include "ovrid_client/proto/gb_tables.hpp"

#include <cctype>

#include "unicode.hpp"

namespace ovrid_client::proto::gb_tables {

// Made by tools/gbk-tables; 0 where glibc has nothing.
extern const std::uint32_t gb18030_two_byte[126 * 191];  // lead 0x81..0xFE, trail 0x40..0xFE
extern const std::uint16_t gb18030_four_byte_bmp[];      // four-byte sequences 0 .. bmp_four_bytes - 1
extern const std::uint16_t gbk_of_code_point[0x10000];   // one byte below 0x100, else lead and trail

namespace {

// GB18030's four-byte sequences in order: b1 0x81..0xFE, b2 0x30..0x39, b3 0x81..0xFE, b4 0x30..0x39.
constexpr std::uint32_t bmp_four_bytes = 39'420;
constexpr std::uint32_t supplementary_first = 189'000;  // 90 30 81 30 is U+10000

bool is_lead(std::uint8_t b) { return b >= 0x81 && b <= 0xFE; }
bool is_digit(std::uint8_t b) { return b >= 0x30 && b <= 0x39; }

std::optional<Character> read_gb18030(std::span<const std::uint8_t> b) {
  if (b[0] < 0x80) return Character{b[0], 1};
  if (!is_lead(b[0]) || b.size() < 2) return std::nullopt;
  if (b[1] >= 0x40 && b[1] <= 0xFE) {
    const std::uint32_t point = gb18030_two_byte[(b[0] - 0x81) * 191 + (b[1] - 0x40)];
    if (point == 0) return std::nullopt;
    return Character{point, 2};
  }
  if (!is_digit(b[1]) || b.size() < 4 || !is_lead(b[2]) || !is_digit(b[3])) return std::nullopt;
  const std::uint32_t index = ((b[0] - 0x81) * 10u + (b[1] - 0x30)) * 1'260u + (b[2] - 0x81) * 10u + (b[3] - 0x30);
  if (index < bmp_four_bytes) {
    const std::uint16_t point = gb18030_four_byte_bmp[index];
    if (point == 0) return std::nullopt;
    return Character{point, 4};
  }
  if (index < supplementary_first || index - supplementary_first > 0xFFFFF) return std::nullopt;
  return Character{0x10000 + (index - supplementary_first), 4};
}

std::optional<Character> read_utf16(std::span<const std::uint8_t> b, bool little_endian) {
  const auto unit = [&](std::size_t at) -> char32_t {
    return little_endian ? b[at] | b[at + 1] << 8 : b[at] << 8 | b[at + 1];
  };
  if (b.size() < 2) return std::nullopt;
  const char32_t first = unit(0);
  if (first >= 0xDC00 && first <= 0xDFFF) return std::nullopt;
  if (first < 0xD800 || first > 0xDBFF) return Character{first, 2};
  if (b.size() < 4) return std::nullopt;
  const char32_t second = unit(2);
  if (second < 0xDC00 || second > 0xDFFF) return std::nullopt;
  return Character{0x10000 + ((first - 0xD800) << 10 | (second - 0xDC00)), 4};
}

void put_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool put_gbk(char32_t c, std::string& out) {
  if (c == 0) {
    out += '\0';
    return true;
  }
  // glibc drops the language tags (U+E0000 to U+E007F) that a character set cannot hold.
  if (c >> 7 == 0xE0000 >> 7) return true;
  if (c > 0xFFFF) return false;
  const std::uint16_t bytes = gbk_of_code_point[c];
  if (bytes == 0) return false;
  if (bytes >= 0x100) out += static_cast<char>(bytes >> 8);
  out += static_cast<char>(bytes & 0xFF);
  return true;
}

bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == y; });
}

}  // namespace

std::optional<Charset> charset_named(std::string_view name) {
  constexpr std::pair<std::string_view, Charset> names[] = {{"UTF-8", Charset::Utf8},
                                                            {"GBK", Charset::Gbk},
                                                            {"GB18030", Charset::Gb18030},
                                                            {"UTF-16LE", Charset::Utf16Le},
                                                            {"UTF-16BE", Charset::Utf16Be}};
  for (const auto& [known, charset] : names) {
    if (same_name(name, known)) return charset;
  }
  return std::nullopt;
}

std::optional<Character> read_character(Charset from, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  switch (from) {
    case Charset::Utf8: {
      const auto decoded = unicode::decode_one({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
      if (!decoded) return std::nullopt;
      return Character{decoded->code_point, decoded->length};
    }
    case Charset::Gb18030: return read_gb18030(bytes);
    case Charset::Utf16Le: return read_utf16(bytes, true);
    case Charset::Utf16Be: return read_utf16(bytes, false);
    case Charset::Gbk: return std::nullopt;  // only written
  }
  return std::nullopt;
}

bool write_character(Charset to, char32_t code_point, std::string& out) {
  switch (to) {
    case Charset::Utf8: put_utf8(code_point, out); return true;
    case Charset::Gbk: return put_gbk(code_point, out);
    case Charset::Gb18030:
    case Charset::Utf16Le:
    case Charset::Utf16Be: return false;  // only read
  }
  return false;
}

}  // namespace ovrid_client::proto::gb_tables
