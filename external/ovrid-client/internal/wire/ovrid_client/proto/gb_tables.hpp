#pragma once
// Converting as glibc's iconv does, without it: GB18030 and UTF-16 into UTF-8, UTF-8 into GBK, one
// character at a time, from tables that the build reads out of glibc (tools/gbk-tables). Where
// iconv stops at a malformed, unmapped or cut-off sequence, these stop at the same place. The
// program converts with them where the system has no iconv (Windows).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ovrid_client::proto::gb_tables {

// The character sets, by their iconv names.
enum class Charset { Utf8, Gbk, Gb18030, Utf16Le, Utf16Be };
[[nodiscard]] std::optional<Charset> charset_named(std::string_view iconv_name);

struct Character {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes it takes in the input
};

// The character at the start of `bytes` in `from`; none where iconv would stop.
[[nodiscard]] std::optional<Character> read_character(Charset from, std::span<const std::uint8_t> bytes);

// Appends the code point in `to`; false when `to` cannot hold it (iconv would stop there too).
[[nodiscard]] bool write_character(Charset to, char32_t code_point, std::string& out);

// Whether these tables convert from one set into the other: GB18030, UTF-16 and UTF-8 are read,
// UTF-8 and GBK are written.
[[nodiscard]] constexpr bool can_convert(Charset to, Charset from) {
  return (to == Charset::Utf8 || to == Charset::Gbk) && from != Charset::Gbk;
}

// The whole input from one set into another, as iconv converts it: where iconv stops, `mend`
// gets the rest of the input and answers how many bytes to drop (`drop`) and what to write for
// them (`text`); dropping none makes the conversion fail.
template <class Mend>
[[nodiscard]] bool convert(Charset to, Charset from, std::span<const std::uint8_t> input, std::string& out,
                           Mend&& mend) {
  out.clear();
  while (!input.empty()) {
    const auto character = read_character(from, input);
    if (character && write_character(to, character->code_point, out)) {
      input = input.subspan(character->length);
      continue;
    }
    const auto fix = mend(input);
    if (fix.drop == 0) return false;
    out += fix.text;
    input = input.subspan(std::min<std::size_t>(fix.drop, input.size()));
  }
  return true;
}

}  // namespace ovrid_client::proto::gb_tables
