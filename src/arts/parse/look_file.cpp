/*
 * Reads the text of a look file into rows, colours and raw attack settings. parse_look deals with
 * byte order marks, cuts the text into trimmed lines and hands each to a Reader, which takes it as
 * a blank, a comment, a setting or a row. finish() then checks the picture as a whole. The first
 * fault stops the reading, and the attack settings are stored without a look at their values.
 */
#include "arts/parse/look_file.hpp"

#include <algorithm>

#include "text/utf8.hpp"

namespace ovrid_gui::arts::parse {
namespace {

constexpr std::string_view ROW_CHARACTERS = ".oabcse";

std::string on_line(std::size_t line) { return "line " + std::to_string(line) + ": "; }

// Lines are trimmed of these; white space around keys and values is the C locale's.
std::string_view trim_line(std::string_view line) {
  // The "\r" here is what makes files with CRLF line ends work.
  constexpr std::string_view blanks = " \t\r\n\f";
  const auto first = line.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#"? RRGGBB or RRGGBBAA, stored premultiplied; alpha 00 is fully clear.
std::optional<Colour> read_colour(std::string_view value) {
  if (value.starts_with('#')) value.remove_prefix(1);
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  // The alpha starts at FF, so a value of six digits is opaque. "#FF800040" gives the bytes FF,
  // 80, 00 and 40.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 0xFF};
  for (std::size_t i = 0; i < value.size(); i += 2) {
    const int high = hex_digit(value[i]);
    // The size is 6 or 8, so there is always a second digit to read.
    const int low = hex_digit(value[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return paint::premultiply(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The code point of the well-formed character at the start of `text`.
char32_t code_point(std::string_view text, std::size_t length) {
  // The shifted mask strips the length bits from the lead byte, and each later byte adds six bits.
  // For C3 97, the mask is 7F >> 2 = 1F, which leaves 3, and 3 << 6 | 17 is D7.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 1) return lead;
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) cp = cp << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
  return cp;
}

std::string code_point_text(char32_t cp) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string out;
  // Builds the digits from the lowest up. D7 comes out as "D7" and is padded to "00D7"; zero skips
  // the loop and becomes "0000".
  for (; cp != 0; cp >>= 4) out.insert(out.begin(), digits[cp & 0xF]);
  if (out.size() < 4) out.insert(0, 4 - out.size(), '0');
  return out;
}

// The first character of a row that is not a picture character, as its fault.
std::optional<LookFault> foreign_character(std::string_view row, std::size_t line) {
  // Counts characters while `at` counts bytes, so that the column in the message still fits after
  // a character of several bytes.
  std::size_t column = 1;
  for (std::size_t at = 0; at < row.size(); ++column) {
    // At least 1, so that the loop moves on even if the length comes back as 0.
    const std::size_t length = std::max<std::size_t>(1, text::utf8_sequence_length(row.substr(at)));
    if (length > 1 || ROW_CHARACTERS.find(row[at]) == std::string_view::npos) {
      const std::string_view character = row.substr(at, length);
      return LookFault{LookError::NotAPixel, "line " + std::to_string(line) + ", column " + std::to_string(column) +
                                                 ": `" + std::string(character) + "` (U+" +
                                                 code_point_text(code_point(character, length)) +
                                                 ") is not one of .oabcse"};
    }
    at += length;
  }
  return std::nullopt;
}

// Takes the lines in file order through line(), then gives up the look through finish(), which may
// be called once.
class Reader {
 public:
  std::optional<LookFault> line(std::string_view text, std::size_t number) {
    // Comments are passed over before the UTF-8 check, so their bytes do not matter. Blank lines
    // and comments above the picture leave the flag unset, since there are no rows yet.
    if (text.empty() || text.front() == '#') {
      interrupted_ = !look_.rows.empty();
      return std::nullopt;
    }
    // Has to come before row(), because code_point expects well-formed characters.
    if (!text::is_utf8(text)) return LookFault{LookError::NotUtf8, on_line(number) + "not UTF-8 text"};
    const auto equals = text.find('=');
    // "=" is not a row character, so a line that has one is a setting. The split is at the first
    // one; later ones belong to the value.
    if (equals != std::string_view::npos) {
      return setting(text::trim_white_space(text.substr(0, equals)), text::trim_white_space(text.substr(equals + 1)), number);
    }
    return row(text, number);
  }

  // These checks need the whole file, as a colour may be given below the rows that use it. A
  // colour that no row uses is accepted.
  std::expected<ParsedLook, LookFault> finish() && {
    if (look_.rows.empty()) return std::unexpected(LookFault{LookError::NoPicture, "no picture"});
    const bool all_clear = std::ranges::all_of(
        look_.rows, [](const std::string& row) { return row.find_first_not_of('.') == std::string::npos; });
    if (all_clear) return std::unexpected(LookFault{LookError::EveryPixelClear, "every pixel is clear"});
    for (std::size_t slot = 0; slot < PIXEL_LETTERS.size(); ++slot) {
      const char letter = PIXEL_LETTERS[slot];
      const bool used = std::ranges::any_of(
          look_.rows, [letter](const std::string& row) { return row.find(letter) != std::string::npos; });
      if (used && !look_.colours[slot]) {
        return std::unexpected(LookFault{LookError::LetterWithoutColour,
                                         "letter `" + std::string(1, letter) + "` is used but has no colour"});
      }
    }
    return std::move(look_);
  }

 private:
  std::optional<LookFault> setting(std::string_view key, std::string_view value, std::size_t number) {
    // The palette letters are the one-letter keys, and each colour goes into the slot of its
    // letter.
    if (key.size() == 1 && palette_slot(key[0]) >= 0) {
      auto& colour = look_.colours[static_cast<std::size_t>(palette_slot(key[0]))];
      if (colour) {
        return LookFault{LookError::ColourTwice, on_line(number) + "colour of `" + std::string(key) + "` given twice"};
      }
      colour = read_colour(value);
      if (!colour) {
        return LookFault{LookError::NotAColour,
                         on_line(number) + "`" + std::string(value) + "` is not RRGGBB or RRGGBBAA"};
      }
      return std::nullopt;
    }
    if (key == "part" || key == "grip" || key == "under" || key == "attack") {
      // Copied out of the text, with the line number, so that a later fault in the value can still
      // name its line.
      look_.settings.push_back({std::string(key), std::string(value), number});
      return std::nullopt;
    }
    return LookFault{LookError::UnknownSetting, on_line(number) + "unknown setting `" + std::string(key) + "`"};
  }

  std::optional<LookFault> row(std::string_view text, std::size_t number) {
    // Checked first, so a line of stray text is reported by its first wrong character and not as a
    // row of the wrong length. What passes is ASCII, so size() below is the number of cells.
    if (auto foreign = foreign_character(text, number)) return foreign;
    if (interrupted_) {
      return LookFault{LookError::RowApart, on_line(number) + "a row apart from the picture above it; rows are one block"};
    }
    // Holds each row to the length of the first, which makes the picture a full rectangle.
    if (!look_.rows.empty() && text.size() != look_.rows.front().size()) {
      return LookFault{LookError::RowLength, on_line(number) + "row has " + std::to_string(text.size()) +
                                                 " characters, the first row has " +
                                                 std::to_string(look_.rows.front().size())};
    }
    look_.rows.emplace_back(text);
    interrupted_ = false;
    return std::nullopt;
  }

  ParsedLook look_;
  // Set by a blank or comment line once there are rows; the next row is then a fault.
  bool interrupted_ = false;
};

}  // namespace

Palette ParsedLook::palette() const {
  Palette out;
  // In a look that has passed finish(), only letters that no row uses lack a colour, so the clear
  // default does not show.
  for (std::size_t slot = 0; slot < colours.size(); ++slot) out.colours[slot] = colours[slot].value_or(paint::CLEAR);
  return out;
}

std::expected<ParsedLook, LookFault> parse_look(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return std::unexpected(LookFault{LookError::Utf16, "saved as UTF-16: save it as UTF-8"});
  }
  // Left in place, the mark would become part of the first line and spoil it.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  Reader reader;
  std::size_t number = 1;
  // Runs at least once, so empty input reaches finish() and is reported as having no picture. A
  // newline at the very end gives one more, empty line, which does no harm.
  for (std::size_t start = 0;; ++number) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    if (auto fault = reader.line(trim_line(bytes.substr(start, end - start)), number)) {
      return std::unexpected(std::move(*fault));
    }
    if (end == bytes.size()) break;
    start = end + 1;
  }
  return std::move(reader).finish();
}

}  // namespace ovrid_gui::arts::parse
