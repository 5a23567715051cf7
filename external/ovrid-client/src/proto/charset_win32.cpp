#include "charset.hpp"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "unicode.hpp"

// Windows has no iconv: the conversions the library uses are made here, one sequence at a time
// through the system's code pages, so that a malformed sequence is mended at its own place as
// iconv would report it.
namespace ovrid_client::proto {
namespace {

constexpr UINT gbk_code_page = 936;
constexpr UINT gb18030_code_page = 54936;

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 units as UTF-8; false when they hold a lone surrogate.
bool append_units(std::string& out, const wchar_t* units, int count) {
  for (int i = 0; i < count; ++i) {
    const char32_t unit = units[i];
    if (is_high_surrogate(unit) && i + 1 < count && is_low_surrogate(units[i + 1])) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      return false;
    } else {
      append_utf8(out, unit);
    }
  }
  return true;
}

// The converting loop every form shares: `step` converts the sequence at the start of its input
// and says how many bytes it took, or 0 at a malformed one, which `mend` then handles.
template <class Step>
bool convert_each(std::span<const std::uint8_t> input, std::string& out, Mend mend, Step step) {
  out.clear();
  std::size_t at = 0;
  while (at < input.size()) {
    const auto rest = input.subspan(at);
    if (const std::size_t taken = step(rest, out); taken > 0) {
      at += taken;
      continue;
    }
    const Mending fix = mend(rest);
    if (fix.drop == 0) return false;
    out += fix.text;
    at += std::min(fix.drop, rest.size());
  }
  return true;
}

std::size_t utf16_step(std::span<const std::uint8_t> rest, std::string& out, bool little_endian) {
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(little_endian ? rest[i] | rest[i + 1] << 8 : rest[i] << 8 | rest[i + 1]);
  };
  if (rest.size() < 2) return 0;
  const char32_t first = unit(0);
  if (!is_high_surrogate(first) && !is_low_surrogate(first)) {
    append_utf8(out, first);
    return 2;
  }
  if (is_high_surrogate(first) && rest.size() >= 4 && is_low_surrogate(unit(2))) {
    append_utf8(out, 0x10000 + ((first - 0xD800) << 10) + (unit(2) - 0xDC00));
    return 4;
  }
  return 0;
}

// The length of the GB18030 sequence at the start of `rest` by its byte ranges; 0 when none fits.
std::size_t gb18030_length(std::span<const std::uint8_t> rest) {
  const auto in = [](std::uint8_t byte, std::uint8_t low, std::uint8_t high) { return byte >= low && byte <= high; };
  if (!in(rest[0], 0x81, 0xFE) || rest.size() < 2) return 0;
  if (in(rest[1], 0x40, 0x7E) || in(rest[1], 0x80, 0xFE)) return 2;
  if (in(rest[1], 0x30, 0x39) && rest.size() >= 4 && in(rest[2], 0x81, 0xFE) && in(rest[3], 0x30, 0x39)) return 4;
  return 0;
}

// GB18030 where the system has it (Wine has only GBK, which is its two-byte part).
UINT gb18030_or_gbk() {
  static const UINT code_page = ::IsValidCodePage(gb18030_code_page) ? gb18030_code_page : gbk_code_page;
  return code_page;
}

std::size_t gb18030_step(std::span<const std::uint8_t> rest, std::string& out) {
  if (rest[0] < 0x80) {
    out.push_back(static_cast<char>(rest[0]));
    return 1;
  }
  const std::size_t length = gb18030_length(rest);
  if (length == 0) return 0;
  wchar_t units[2];
  const int count = ::MultiByteToWideChar(gb18030_or_gbk(), MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(rest.data()),
                                          static_cast<int>(length), units, 2);
  if (count <= 0) return 0;
  std::string text;
  if (!append_units(text, units, count)) return 0;
  out += text;
  return length;
}

std::size_t gbk_step(std::span<const std::uint8_t> rest, std::string& out) {
  const std::string_view text{reinterpret_cast<const char*>(rest.data()), rest.size()};
  const auto decoded = unicode::decode_one(text);
  if (!decoded) return 0;
  if (decoded->code_point < 0x80) {
    out.push_back(static_cast<char>(decoded->code_point));
    return 1;
  }
  wchar_t units[2];
  int count = 1;
  if (decoded->code_point >= 0x10000) {
    units[0] = static_cast<wchar_t>(0xD800 + ((decoded->code_point - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((decoded->code_point - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<wchar_t>(decoded->code_point);
  }
  char bytes[4];
  BOOL defaulted = FALSE;
  const int written =
      ::WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, nullptr, &defaulted);
  if (written <= 0 || defaulted) return 0;
  out.append(bytes, static_cast<std::size_t>(written));
  return decoded->length;
}

using Form = bool (*)(std::span<const std::uint8_t>, std::string&, Mend);

const Form from_utf16le = [](std::span<const std::uint8_t> in, std::string& out, Mend mend) {
  return convert_each(in, out, mend, [](auto rest, std::string& to) { return utf16_step(rest, to, true); });
};
const Form from_utf16be = [](std::span<const std::uint8_t> in, std::string& out, Mend mend) {
  return convert_each(in, out, mend, [](auto rest, std::string& to) { return utf16_step(rest, to, false); });
};
const Form from_gb18030 = [](std::span<const std::uint8_t> in, std::string& out, Mend mend) {
  return convert_each(in, out, mend, gb18030_step);
};
const Form to_gbk = [](std::span<const std::uint8_t> in, std::string& out, Mend mend) {
  return convert_each(in, out, mend, gbk_step);
};

const Form* form_of(std::string_view to, std::string_view from) {
  if (to == "UTF-8" && from == "UTF-16LE") return &from_utf16le;
  if (to == "UTF-8" && from == "UTF-16BE") return &from_utf16be;
  if (to == "UTF-8" && from == "GB18030") return &from_gb18030;
  if (to == "GBK" && from == "UTF-8") return &to_gbk;
  return nullptr;
}

}  // namespace

Converter::Converter(const char* to, const char* from) : handle_{const_cast<Form*>(form_of(to, from))} {}

Converter::~Converter() = default;

bool Converter::usable() const { return handle_ != nullptr; }

bool Converter::convert(std::span<const std::uint8_t> input, std::string& out, Mend mend) {
  return (*static_cast<const Form*>(handle_))(input, out, mend);
}

}  // namespace ovrid_client::proto
