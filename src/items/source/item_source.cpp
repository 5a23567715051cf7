/*
 * Reads the two text sources of the build, the item table and the item art, into checked
 * structures. Both parsers walk the text line by line, split each line at blanks and skip comments
 * that start with '#'. The first fault in the item table ends the useful work and is returned with
 * its line number in place of the result. Item rows stand alone, while picture rows belong to the
 * heading above them, so the art parser carries state between lines. A last check ties the two
 * together by name and needs both parsed results.
 */
#include "items/source/item_source.hpp"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <set>

namespace ovrid_gui::items::source {

namespace {

constexpr std::size_t ITEM_COLUMNS = 21;
constexpr std::size_t MIN_PICTURE_WIDTH = 10;
constexpr std::size_t MAX_PICTURE_WIDTH = 20;
constexpr std::size_t MIN_PICTURE_ROWS = 7;
constexpr std::size_t MAX_PICTURE_ROWS = 19;
constexpr std::string_view PICTURE_LETTERS = "oabcse.";

// The columns are views into the given line, so the source text must outlive them. Runs of blanks
// count as one separator, which means that a column can be neither empty nor contain a space. A
// carriage return counts as a blank, so both kinds of line ending work.
std::vector<std::string_view> split_columns(std::string_view line) {
  std::vector<std::string_view> columns;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t\r", at);
    columns.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return columns;
}

template <std::integral T>
std::optional<T> number(std::string_view text, int base = 10) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used and the number must fit the type: "12a" gives none, and so does
  // "256" for one byte.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Passes each line with its number, counted from 1 and including blank and comment lines, so
// errors point at the right place. The callback cannot stop the walk; callers remember an error
// and ignore the lines after it.
template <class Each>
void for_each_line(std::string_view text, Each each) {
  std::size_t line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    each(line, text.substr(0, end));
    // Without this break, npos + 1 would wrap to 0 and a last line without a newline would be read
    // forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool is_comment_or_blank(const std::vector<std::string_view>& columns) {
  return columns.empty() || columns.front().starts_with('#');
}

// One digit per class family, by position: "10230" becomes 1, 0, 2, 3, 0.
std::optional<std::array<std::uint8_t, CLASS_FAMILIES>> class_tiers(std::string_view text) {
  if (text.size() != CLASS_FAMILIES) return std::nullopt;
  std::array<std::uint8_t, CLASS_FAMILIES> tiers{};
  for (std::size_t f = 0; f < CLASS_FAMILIES; ++f) {
    if (text[f] < '0' || text[f] > '3') return std::nullopt;
    tiers[f] = static_cast<std::uint8_t>(text[f] - '0');
  }
  return tiers;
}

// An index is read as the code's own byte, so one past the table's indexes is already refused.
static_assert(std::numeric_limits<decltype(ItemCode::index)>::max() < READ_INDEXES);

// Turns the columns of one row into an item, or says what is wrong with it. Columns are taken by
// position, and the optionals are read only after the checks in the middle have refused the row
// for any that is empty.
std::expected<SourceItem, std::string> item_row(const std::vector<std::string_view>& c) {
  if (c.size() != ITEM_COLUMNS) return std::unexpected("expected 21 columns, found " + std::to_string(c.size()));
  const auto group = number<std::uint8_t>(c[1]);
  const auto index = number<std::uint8_t>(c[2]);
  const auto width = number<std::uint8_t>(c[5]);
  const auto height = number<std::uint8_t>(c[6]);
  std::array<std::optional<std::uint16_t>, 6> bases{number<std::uint16_t>(c[7]),  number<std::uint16_t>(c[8]),
                                                    number<std::uint16_t>(c[9]),  number<std::uint16_t>(c[10]),
                                                    number<std::uint16_t>(c[11]), number<std::uint16_t>(c[12])};
  const auto tiers = class_tiers(c[13]);
  const auto skill = number<std::uint8_t>(c[14]);
  const auto speed = number<std::uint8_t>(c[15]);
  const auto value_level = number<std::int64_t>(c[16]);
  const auto two_handed = number<std::uint8_t>(c[17]);
  const auto fixed_value = number<std::int64_t>(c[18]);
  if (!group || *group >= ITEM_GROUPS || !index) return std::unexpected("bad item code");
  if (!width || !height || *width == 0 || *height == 0) return std::unexpected("bad size");
  if (std::ranges::any_of(bases, [](const auto& base) { return !base.has_value(); })) {
    return std::unexpected("bad level or stat base");
  }
  if (!tiers) return std::unexpected("class tiers are five digits 0 to 3");
  if (!skill || !speed || !value_level || !two_handed || *two_handed > 1 || !fixed_value) {
    return std::unexpected("bad skill, speed or price column");
  }
  // A name must leave at least one byte of the record's name field free.
  if (c[4].size() >= RECORD_NAME_BYTES) return std::unexpected("name longer than 31 bytes");
  SourceItem item;
  item.category = c[0];
  item.code = {*group, *index};
  item.look = c[3];
  item.name = c[4];
  item.width = *width;
  item.height = *height;
  // The values are matched to the fields of ItemEntry by order alone, so this list must follow
  // that type's declaration.
  item.entry = ItemEntry{*bases[0], *bases[1], *bases[2], *bases[3], *bases[4], *bases[5], *tiers, *skill, *speed};
  item.value_level = *value_level;
  item.two_handed = *two_handed == 1;
  item.fixed_value = *fixed_value;
  item.art = c[19];
  item.tint = c[20];
  return item;
}

std::optional<std::uint32_t> colour(std::string_view text) {
  // The length is checked separately because the number parser would also take fewer digits, such
  // as "FFF".
  if (text.size() != 6) return std::nullopt;
  return number<std::uint32_t>(text, 16);
}

std::optional<std::string> picture_fault(const SourcePicture& picture) {
  const std::size_t rows = picture.rows.size();
  // This check must come first: front() on a picture without rows would be undefined.
  if (rows < MIN_PICTURE_ROWS || rows > MAX_PICTURE_ROWS) return "has " + std::to_string(rows) + " rows";
  const std::size_t width = picture.rows.front().size();
  if (width < MIN_PICTURE_WIDTH || width > MAX_PICTURE_WIDTH) return "is " + std::to_string(width) + " cells wide";
  for (std::size_t r = 0; r < rows; ++r) {
    if (picture.rows[r].size() != width) return "row " + std::to_string(r + 1) + " differs in length";
  }
  return std::nullopt;
}

}  // namespace

std::expected<std::vector<SourceItem>, SourceError> parse_item_table(std::string_view text) {
  std::vector<SourceItem> items;
  std::set<ItemCode> codes;
  std::optional<SourceError> error;
  for_each_line(text, [&](std::size_t line, std::string_view content) {
    // Keeps the first error; later rows are not looked at.
    if (error) return;
    const auto columns = split_columns(content);
    if (is_comment_or_blank(columns)) return;
    auto item = item_row(columns);
    if (!item) {
      error = SourceError{line, item.error()};
    } else if (!codes.insert(item->code).second) {
      error = SourceError{line, "item code listed twice"};
    } else {
      items.push_back(std::move(*item));
    }
  });
  if (error) return std::unexpected(std::move(*error));
  return items;
}

std::expected<SourceArt, SourceError> parse_item_art(std::string_view text) {
  SourceArt art;
  std::optional<SourceError> error;
  std::size_t picture_line = 0;
  // Checks the picture read last and reports a fault at its heading line. It looks at the back of
  // the list, so it must run before the next picture is added.
  const auto close_picture = [&] {
    if (error || art.pictures.empty()) return;
    if (auto fault = picture_fault(art.pictures.back())) {
      error = SourceError{picture_line, "picture " + art.pictures.back().name + " " + *fault};
    }
  };
  bool in_picture = false;
  for_each_line(text, [&](std::size_t line, std::string_view content) {
    if (error) return;
    const auto columns = split_columns(content);
    if (is_comment_or_blank(columns)) {
      // A blank line ends a picture, but a comment line does not, so comments may stand between
      // its rows.
      if (in_picture && columns.empty()) {
        close_picture();
        in_picture = false;
      }
      return;
    }
    if (columns[0] == "tint") {
      if (in_picture) close_picture();
      in_picture = false;
      SourceTint tint;
      // Eight columns: the word "tint", the name and six colours.
      if (columns.size() != 8) return void(error = SourceError{line, "a tint has a name and six colours"});
      tint.name = columns[1];
      for (std::size_t k = 0; k < 6; ++k) {
        const auto value = colour(columns[2 + k]);
        if (!value) return void(error = SourceError{line, "colours are six hexadecimal digits"});
        tint.colours[k] = *value;
      }
      art.tints.push_back(std::move(tint));
    } else if (columns[0] == "picture") {
      if (in_picture) close_picture();
      if (columns.size() != 2) return void(error = SourceError{line, "a picture has one name"});
      art.pictures.push_back(SourcePicture{std::string(columns[1]), {}});
      picture_line = line;
      in_picture = true;
    } else if (in_picture && columns.size() == 1 &&
               columns[0].find_first_not_of(PICTURE_LETTERS) == std::string_view::npos) {
      art.pictures.back().rows.emplace_back(columns[0]);
    } else {
      error = SourceError{line, "neither a tint, a picture nor a picture row"};
    }
  });
  // A picture at the very end may have no blank line after it, so it is checked here.
  if (in_picture) close_picture();
  if (error) return std::unexpected(std::move(*error));
  return art;
}

std::expected<void, SourceError> check_item_art(const std::vector<SourceItem>& items, const SourceArt& art) {
  for (const SourceItem& item : items) {
    const bool picture = std::ranges::any_of(art.pictures, [&](const auto& p) { return p.name == item.art; });
    const bool tint = std::ranges::any_of(art.tints, [&](const auto& t) { return t.name == item.tint; });
    if (!picture) return std::unexpected(SourceError{0, item.look + ": no picture " + item.art});
    if (!tint) return std::unexpected(SourceError{0, item.look + ": no tint " + item.tint});
  }
  return {};
}

}  // namespace ovrid_gui::items::source
