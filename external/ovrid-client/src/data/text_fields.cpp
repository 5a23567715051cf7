/*
 * Reads whole files and splits lines into fields for the text tables. The fields are views into
 * the line passed in, so its text must outlive them.
 */
#include "text_fields.hpp"

#include <fstream>
#include <iterator>

#include "../proto/unicode.hpp"

namespace ovrid_client::data::text {

std::optional<std::string> read_file(const std::filesystem::path& path) {
  // Binary mode leaves line ends as they are; split_fields later drops a trailing carriage return
  // as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
  if (in.bad()) return std::nullopt;
  return text;
}

std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t field_start = 0;
  bool in_field = false;
  for (std::size_t pos = 0; pos < line.size();) {
    // A byte that is not well-formed UTF-8 belongs to a field.
    const auto decoded = proto::unicode::decode_one(line.substr(pos));
    const std::size_t length = decoded ? decoded->length : 1;
    const bool space = decoded && proto::unicode::is_white_space(decoded->code_point);
    // Only the first space after a field closes it, so a run of spaces yields no empty fields.
    if (space && in_field) fields.push_back(line.substr(field_start, pos - field_start));
    if (!space && !in_field) field_start = pos;
    in_field = !space;
    pos += length;
  }
  // A field that reaches the end of the line has no space after it to close it.
  if (in_field) fields.push_back(line.substr(field_start));
  return fields;
}

}  // namespace ovrid_client::data::text
