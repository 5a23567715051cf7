// Build tool: reads the item table and the item pictures and writes what the application embeds:
// the stored item data, the item attribute text, the item value text and the item art table.
//
//   ovrid_gui_item_pack ITEMS ART OUT_DIR

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "items/item_data_key.hpp"
#include "items/source/item_source.hpp"

namespace {

namespace items = ovrid_gui::items;
namespace source = ovrid_gui::items::source;
using source::SourceItem;

// A file that cannot be opened gives none, while an empty file gives an empty string. Binary mode
// hands the bytes over unchanged, carriage returns included; the source parser treats those as
// blanks.
std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An existing file is replaced as a whole, and binary mode keeps the bytes of the stored item data
// from being translated on the way out.
bool write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Group and index as the text tables write them: C-0F.
std::string code_key(items::ItemCode code) {
  // Two one-byte numbers need at most "FF-FF" and the terminator, six bytes.
  char key[8];
  std::snprintf(key, sizeof key, "%X-%02X", code.group, code.index);
  return key;
}

bool is_equipment(const SourceItem& item) { return item.code.group <= 11; }
// An item of groups 0 to 5 with speed 0 does not count as a weapon, so its damage columns stay 0.
bool is_weapon(const SourceItem& item) { return item.code.group <= 5 && item.entry.weapon_speed != 0; }

// The columns of the attribute text that the client does not read get figures that fit the item.
std::string attribute_text(std::vector<SourceItem> items) {
  // The list was taken by value, so sorting it leaves the caller's source order alone, which the
  // art table needs for its category runs.
  std::ranges::sort(items, {}, &SourceItem::code);
  std::string text =
      "// Kestro's built-in item attributes, written by the build from the item table.\n"
      "// DmgMaxE: DmgMax Excellent\n"
      "// DefE: defense (Excellent)\n"
      "// DefR: defense rate\n"
      "// MLv.: Magic Level base\n"
      "// DLE: drop level Excellent\n"
      "// id   w  h  DmgMin DmgMax Speed Def DefE DefR DmgMinE DmgMaxE MLv. Skill DropLv DLE  name\n";
  for (const SourceItem& item : items) {
    const unsigned drop = item.entry.drop_level;
    const bool weapon = is_weapon(item);
    const bool staff = item.code.group == 5;
    const bool armour = item.code.group >= 6 && item.code.group <= 11;
    // A weapon with drop level 40 gets damage 24 to 38, and 39 to 58 in the excellent columns.
    // Armour of that level gets defense 15, or 25 excellent, and group 6 also gets a defense rate
    // of 21.
    const unsigned damage_min = weapon ? drop / 2 + 4 : 0;
    const unsigned damage_max = weapon ? drop * 3 / 4 + 8 : 0;
    const unsigned defense = armour ? drop / 3 + 2 : 0;
    const unsigned defense_rate = item.code.group == 6 ? drop / 2 + 1 : 0;
    const bool excellent = is_equipment(item);
    char line[256];
    // The parser limits names to 31 bytes, so the row fits the buffer and snprintf does not cut
    // off its newline.
    std::snprintf(line, sizeof line, "%-6s %-2u %-2u %-6u %-6u %-5u %-3u %-4u %-4u %-7u %-7u %-4u %-5u %-6u %-4u %s\n",
                  code_key(item.code).c_str(), item.width, item.height, damage_min, damage_max,
                  unsigned{item.entry.weapon_speed}, defense, excellent && armour ? defense + 10 : 0, defense_rate,
                  excellent && weapon ? damage_min + 15 : 0, excellent && weapon ? damage_max + 20 : 0,
                  staff ? drop / 2 + 10 : 0, unsigned{item.entry.skill}, drop, excellent ? drop + 25 : 0,
                  item.name.c_str());
    text += line;
  }
  return text;
}

// The output has to match what ItemValueTable::parse_line reads: a hexadecimal key and three
// decimal numbers. The name goes behind "//" because a fifth field would make the reader drop the
// row.
std::string value_text(std::vector<SourceItem> items) {
  std::ranges::sort(items, {}, &SourceItem::code);
  std::string text =
      "// Kestro's built-in item values, written by the build from the item table.\n"
      "// req_level: the level the price formula starts from; two_handed: 1 for a two-handed weapon;\n"
      "// fixed_value: the price of an item that is not priced by the formula, 0 otherwise.\n"
      "//\n"
      "// key   req_level  two_handed  fixed_value   // name\n";
  for (const SourceItem& item : items) {
    char line[160];
    std::snprintf(line, sizeof line, "%-4s%7" PRId64 "%6d%13" PRId64 "   // %s\n", code_key(item.code).c_str(),
                  item.value_level, item.two_handed ? 1 : 0, item.fixed_value, item.name.c_str());
    text += line;
  }
  return text;
}

// Turns a picture or tint name into a C++ identifier; the prefix also keeps a leading digit from
// coming first. Names must still differ after the replacement, since "a-b" and "a_b" both end in
// "a_b".
std::string identifier(std::string_view prefix, std::string_view name) {
  std::string id(prefix);
  // The cast matters for bytes above 127: std::isalnum is undefined for a negative char.
  for (const char c : name) id += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
  return id;
}

std::expected<std::string, std::string> art_table_source(const std::vector<SourceItem>& items,
                                                         const source::SourceArt& art) {
  std::vector<std::string> categories;
  for (const SourceItem& item : items) {
    // Only the start of a new run gets past this line. Rows of categories A, A, B, A are refused
    // at the fourth, because A is already listed but is no longer the last one.
    if (!categories.empty() && categories.back() == item.category) continue;
    if (std::ranges::find(categories, item.category) != categories.end()) {
      return std::unexpected("the rows of category " + item.category + " are not together");
    }
    categories.push_back(item.category);
  }
  std::ostringstream out;
  out << "// Written by the build from the item table and the item pictures; edit those instead.\n"
         "#include \"items/item_art.hpp\"\n\n"
         "namespace ovrid_gui::items {\n\nnamespace {\n\n";
  for (const source::SourcePicture& picture : art.pictures) {
    out << "constexpr std::string_view " << identifier("PICTURE_", picture.name) << "[] = {\n";
    // std::quoted escapes quotes and backslashes, so the text stays a valid string literal.
    for (const std::string& row : picture.rows) out << "    " << std::quoted(row) << ",\n";
    out << "};\n";
  }
  out << '\n';
  for (const source::SourceTint& tint : art.tints) {
    out << "constexpr ItemPalette " << identifier("TINT_", tint.name) << "{";
    for (std::size_t k = 0; k < tint.colours.size(); ++k) {
      char word[16];
      // Padding to six digits keeps leading zeros: the colour 00FF7F becomes 0xFF00FF7F.
      std::snprintf(word, sizeof word, "0xFF%06" PRIX32, tint.colours[k]);
      out << (k == 0 ? "" : ", ") << word;
    }
    out << "};\n";
  }
  out << "\nconstexpr std::string_view CATEGORIES[] = {\n";
  for (const std::string& category : categories) out << "    " << std::quoted(category) << ",\n";
  out << "};\n\nconstexpr ItemArtEntry ENTRIES[] = {\n";
  for (const SourceItem& item : items) {
    // The position in CATEGORIES, which is written in this same order. The search finds a match
    // because the first loop collected the category of each row.
    const auto category = std::ranges::find(categories, item.category) - categories.begin();
    // These names must be built with the same prefixes as the arrays and palettes above. The
    // check_item_art call in main has already made sure that both exist.
    out << "    {{" << unsigned{item.code.group} << ", " << unsigned{item.code.index} << "}, " << std::quoted(item.look)
        << ", " << category << ", {" << identifier("PICTURE_", item.art) << ", " << identifier("TINT_", item.tint)
        << "}},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "std::span<const std::string_view> item_art_categories() { return CATEGORIES; }\n"
         "std::span<const ItemArtEntry> item_art_table() { return ENTRIES; }\n\n"
         "}  // namespace ovrid_gui::items\n";
  return out.str();
}

// Returns the exit code so that main can report and leave in one statement.
int fail(const std::string& what) {
  std::fprintf(stderr, "ovrid_gui_item_pack: %s\n", what.c_str());
  return EXIT_FAILURE;
}

std::string located(const std::filesystem::path& file, const source::SourceError& error) {
  return file.string() + (error.line == 0 ? "" : ":" + std::to_string(error.line)) + ": " + error.what;
}

}  // namespace

// Both sources are read, parsed and checked against each other, and the art table is built, before
// the output directory is touched. A faulty source therefore leaves earlier output as it was.
int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: ovrid_gui_item_pack ITEMS ART OUT_DIR");
  const std::filesystem::path items_file = argv[1], art_file = argv[2], out_dir = argv[3];
  const auto items_text = read_file(items_file);
  const auto art_text = read_file(art_file);
  if (!items_text) return fail("cannot read " + items_file.string());
  if (!art_text) return fail("cannot read " + art_file.string());
  const auto items = source::parse_item_table(*items_text);
  if (!items) return fail(located(items_file, items.error()));
  const auto art = source::parse_item_art(*art_text);
  if (!art) return fail(located(art_file, art.error()));
  // Needs both parsed lists, because it looks up the picture and tint that each item names.
  if (auto checked = source::check_item_art(*items, *art); !checked) return fail(located(items_file, checked.error()));
  const auto art_source = art_table_source(*items, *art);
  if (!art_source) return fail(items_file.string() + ": " + art_source.error());

  std::vector<items::StoredItem> stored;
  // Only the code, name and entry go into the stored data; sizes, price figures and art reach the
  // application through the other three outputs.
  for (const SourceItem& item : *items) stored.push_back({item.code, item.name, item.entry});
  const auto data = items::encode_item_data(stored, items::ITEM_DATA_KEY);

  std::filesystem::create_directories(out_dir);
  // The chain stops at the first file that fails, and files written before it stay in place.
  const bool written =
      write_file(out_dir / "item_data.bin", {reinterpret_cast<const char*>(data.data()), data.size()}) &&
      write_file(out_dir / "item_attrs.txt", attribute_text(*items)) &&
      write_file(out_dir / "item_values.txt", value_text(*items)) &&
      write_file(out_dir / "item_art_table.cpp", *art_source);
  return written ? EXIT_SUCCESS : fail("cannot write into " + out_dir.string());
}
