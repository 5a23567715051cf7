/*
 * Checks, repairs and trims UTF-8 without keeping any state. Everything but the boundary test and
 * the white-space table rests on utf8_sequence_length, whose 0 means that no well-formed character
 * starts here. Validation stops at that 0, repair replaces one byte and goes on, and trimming
 * takes the byte as text. The views returned by trimming point into the caller's buffer.
 */
#include "text/utf8.hpp"

#include <cstdint>
#include <utility>

namespace ovrid_gui::text {

std::size_t utf8_sequence_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Only the second byte has a range that depends on the lead; later ones are 0x80 to 0xbf.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xbf;  // allowed range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    // E0 80 to E0 9F would be overlong; the next line keeps out the surrogates, which begin at ED
    // A0.
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    // Stray continuation bytes, the overlong leads C0 and C1, and F5 upwards end here.
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<std::uint8_t>(text[k]);
    const std::uint8_t min = k == 1 ? low : 0x80;
    const std::uint8_t max = k == 1 ? high : 0xbf;
    if (byte < min || byte > max) return 0;
  }
  return length;
}

bool is_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence_length(bytes.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool is_char_boundary(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return offset == text.size();
  return (static_cast<std::uint8_t>(text[offset]) & 0xc0) != 0x80;
}

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = utf8_sequence_length(bytes.substr(i));
    if (length == 0) {
      out += "\xef\xbf\xbd";
      // Stepping a single byte lets a good character right after a broken one survive; a cut-off
      // E4 BD gives two replacement characters.
      ++i;
    } else {
      out += bytes.substr(i, length);
      i += length;
    }
  }
  return out;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

// The code point of the well-formed character at the start, and its length; 0 for none.
std::pair<char32_t, std::size_t> leading_char(std::string_view text) {
  const std::size_t length = utf8_sequence_length(text);
  if (length == 0) return {0, 0};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2 to 4. E3 80 80
  // gives 3, then 0xC0, then 0x3000.
  char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return {c, length};
}

// The length of the white-space character at `offset`, or 0.
std::size_t space_at(std::string_view text, std::size_t offset) {
  const auto [c, length] = leading_char(text.substr(offset));
  return length != 0 && is_white_space(c) ? length : 0;
}

// The start of the white-space character that ends at `end`, or `end` when there is none.
std::size_t space_before(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
    const std::size_t start = end - length;
    if (!is_char_boundary(text, start)) continue;
    // The character must end exactly at `end`. For a blank followed by a stray 0x80 the length is
    // 1, not 2, so the stray byte stays as text.
    return space_at(text, start) == length ? start : end;
  }
  return end;
}

// The offset of the first character from `offset` on that is not white space.
std::size_t skip_spaces(std::string_view text, std::size_t offset) {
  while (offset < text.size()) {
    const std::size_t length = space_at(text, offset);
    if (length == 0) break;
    offset += length;
  }
  return offset;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  const std::size_t first = skip_spaces(text, 0);
  std::size_t last = text.size();
  // For text that is all white space `first` is already the end, so the loop is skipped and the
  // result is empty.
  while (last > first) {
    const std::size_t start = space_before(text, last);
    if (start == last) break;
    last = start;
  }
  return text.substr(first, last - first);
}

std::string_view first_word(std::string_view text) {
  const std::size_t start = skip_spaces(text, 0);
  // The end moves by bytes, which cannot split a character: no white space is found at a
  // continuation byte.
  std::size_t end = start;
  while (end < text.size() && space_at(text, end) == 0) ++end;
  return text.substr(start, end - start);
}

}  // namespace ovrid_gui::text
