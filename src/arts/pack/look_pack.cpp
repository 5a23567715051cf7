// Build tool: reads the built-in look files and writes the header of the built-in pictures that
// the look table is made of (arts/builtin_looks.cpp, which checks their sizes and parts).
//
//   ovrid_gui_look_pack OUT_HEADER FILE...
//
// A look file holds looks one after the other; "#" lines and blank lines are ignored:
//
//   look NAME              starts a look: lower-case letters, digits and "_", unique
//   colours o a b c s e    one colour per picture letter: RRGGBB, or RRGGBBAA when see-through
//   attack KIND            lunge, over, up or shoot; none for a look that never fights (an NPC)
//   part L T R B           cells that move (over, up, shoot): inclusive; may be repeated
//   grip X Y               the point the part turns about, in cells (over, up)
//   under L                the letter left where the part was (over, up; optional)
//   ..oo..                 the rows of the picture, top to bottom, in . o a b c s e

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view PIXEL_LETTERS = "oabcse";
constexpr std::string_view ROW_LETTERS = ".oabcse";

struct Part {
  unsigned left = 0, top = 0, right = 0, bottom = 0;
};

// One look as parsed. Its settings may come in any order, so it is only known to be complete once
// check_look has passed it.
struct SourceLook {
  std::string name;
  // The line of its "look" line, which check_look reports because a missing setting has no line of
  // its own.
  std::size_t line = 0;
  std::vector<std::uint32_t> colours;  // 0xAARRGGBB
  std::string attack;                  // empty: never fights
  std::vector<Part> parts;
  // Kept as text so that header_of writes the same digits into the header, with no rounding
  // through a float.
  std::optional<std::pair<std::string, std::string>> grip;  // as written
  std::optional<char> under;
  std::vector<std::string> rows;
};

struct Fault {
  std::size_t line = 0;
  std::string what;
};

// The words are views into `line`, so they last only as long as the text behind it. Counting "\r"
// as a blank drops the carriage return of a CRLF line end.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t begin = line.find_first_not_of(" \t\r", at);
    if (begin == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", begin), line.size());
    words.push_back(line.substr(begin, end - begin));
    at = end;
  }
  return words;
}

bool is_name(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
  return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

// Moves the alpha from the end to the top byte, or makes it FF when it is left out: "FF8000" gives
// 0xFFFF8000, and "FF800040" gives 0x40FF8000.
std::optional<std::uint32_t> colour_of(std::string_view text) {
  if ((text.size() != 6 && text.size() != 8) || text.find_first_not_of("0123456789ABCDEFabcdef") != text.npos) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  // The result needs no check: at most eight characters, all hex digits, always fit 32 bits.
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return text.size() == 6 ? 0xFF000000u | value : (value & 0xFFu) << 24 | value >> 8;
}

std::optional<unsigned> count_of(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses a word with a tail, such as "12x". A sign, an empty word or a number too
  // large for unsigned sets the error instead.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Digits with at most one point between digits: written again as a float literal.
bool is_number(std::string_view text) {
  // Splits at the first point only, so "1.2.3" fails on its second half, "2.3". ".5" and "5." fail
  // on an empty half, and a sign is not a digit.
  const std::size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return point == text.npos ? digits(text) : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// Stores one setting line in the look, or returns the fault. `words` must not be empty. Each
// branch tests the number of words before it reads them, and rules that involve several settings
// are left to check_look.
std::optional<Fault> take_setting(SourceLook& look, const std::vector<std::string_view>& words, std::size_t line) {
  const std::string_view key = words[0];
  const std::size_t args = words.size() - 1;
  if (key == "colours") {
    if (!look.colours.empty()) return Fault{line, "colours given twice"};
    if (args != 6) return Fault{line, "colours takes six colours"};
    for (std::size_t k = 1; k < words.size(); ++k) {
      const auto colour = colour_of(words[k]);
      if (!colour) return Fault{line, "not a colour: " + std::string(words[k])};
      look.colours.push_back(*colour);
    }
  } else if (key == "attack") {
    if (!look.attack.empty()) return Fault{line, "attack given twice"};
    if (args != 1 || (words[1] != "lunge" && words[1] != "over" && words[1] != "up" && words[1] != "shoot")) {
      return Fault{line, "attack is lunge, over, up or shoot"};
    }
    look.attack = words[1];
  } else if (key == "part") {
    std::vector<unsigned> n;
    for (std::size_t k = 1; k < words.size(); ++k) {
      // Words that are not numbers are skipped here, which is why both counts are tested below:
      // "part 1 2 x 3 4" leaves four numbers but has five arguments.
      if (const auto v = count_of(words[k])) n.push_back(*v);
    }
    if (args != 4 || n.size() != 4) return Fault{line, "part takes four cell numbers"};
    look.parts.push_back({n[0], n[1], n[2], n[3]});
  } else if (key == "grip") {
    if (look.grip) return Fault{line, "grip given twice"};
    if (args != 2 || !is_number(words[1]) || !is_number(words[2])) return Fault{line, "grip takes two numbers"};
    look.grip.emplace(words[1], words[2]);
  } else if (key == "under") {
    if (look.under) return Fault{line, "under given twice"};
    if (args != 1 || words[1].size() != 1 || PIXEL_LETTERS.find(words[1][0]) == std::string_view::npos) {
      return Fault{line, "under takes one picture letter"};
    }
    look.under = words[1][0];
  } else {
    return Fault{line, "unknown line: " + std::string(key)};
  }
  return std::nullopt;
}

// Checks what can only be judged once the whole look has been read. parse_looks calls it when the
// next look starts and again at the end of the text, for the last one.
std::optional<Fault> check_look(const SourceLook& look) {
  const auto fault = [&look](std::string what) { return Fault{look.line, "look " + look.name + ": " + what}; };
  if (look.colours.empty()) return fault("no colours");
  if (look.rows.empty()) return fault("no picture rows");
  const bool turns = look.attack == "over" || look.attack == "up";
  if (turns && (look.parts.empty() || !look.grip)) return fault("over and up need a part and a grip");
  if (look.attack == "shoot" && (look.parts.empty() || look.grip)) return fault("shoot takes parts and no grip");
  if (!turns && look.attack != "shoot" && !look.parts.empty()) return fault("only over, up and shoot take parts");
  // A shoot look with an "under" line is caught here, since the shoot test above looks only at
  // parts and grip.
  if (!turns && (look.grip || look.under)) return fault("only over and up take a grip and an under letter");
  return std::nullopt;
}

// Appends the looks of one file to `looks` and stops at the first fault. `names` is shared by the
// files of a run, so a name must be unique across all of them, not just within one.
std::optional<Fault> parse_looks(std::string_view text, std::vector<SourceLook>& looks, std::set<std::string>& names) {
  std::size_t line_number = 0;
  // Marks where this file's looks begin. Without it, settings at the top of a file would be added
  // to the last look of the file before.
  const std::size_t first = looks.size();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // The last line may have no newline; then end + 1 is past the end, and remove_prefix must not
    // be given more than the size.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++line_number;
    const std::vector<std::string_view> words = words_of(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words[0] == "look") {
      if (words.size() != 2 || !is_name(words[1])) return Fault{line_number, "look takes one name of a-z, 0-9 and _"};
      if (!names.insert(std::string(words[1])).second) return Fault{line_number, "a second look named " + std::string(words[1])};
      // The look before is complete now and is checked before the new one is added, so a fault
      // found here names the earlier look and its line.
      if (looks.size() > first) {
        if (auto fault = check_look(looks.back())) return fault;
      }
      SourceLook& look = looks.emplace_back();
      look.name = words[1];
      look.line = line_number;
      continue;
    }
    if (looks.size() == first) return Fault{line_number, "a line before the first look"};
    // A single word made only of row letters is a row. No setting key is spelt with those letters
    // alone, so testing for rows first cannot swallow a setting.
    if (words.size() == 1 && words[0].find_first_not_of(ROW_LETTERS) == std::string_view::npos) {
      looks.back().rows.emplace_back(words[0]);
    } else if (auto fault = take_setting(looks.back(), words, line_number)) {
      return fault;
    }
  }
  if (looks.size() > first) return check_look(looks.back());
  return std::nullopt;
}

// Writes the C++ source for looks that have passed check_look. The look's name becomes the start
// of identifiers, which is why is_name allows only letters, digits and "_".
std::string header_of(const std::vector<SourceLook>& looks) {
  std::ostringstream out;
  out << "#pragma once\n"
         "// Written by the build from the built-in look files (arts/pictures/); edit those instead.\n\n"
         "#include \"arts/look/builtin_look.hpp\"\n\n"
         "namespace ovrid_gui::arts::pictures {\n";
  for (const SourceLook& look : looks) {
    out << "\ninline constexpr std::string_view " << look.name << "_rows[] = {\n";
    for (const std::string& row : look.rows) out << "    \"" << row << "\",\n";
    out << "};\n";
    // C++ has no arrays of size zero, so a look without parts gets no _part array; the attack
    // below names that array only for kinds that must have parts.
    if (!look.parts.empty()) {
      out << "inline constexpr CellRect " << look.name << "_part[] = {";
      for (std::size_t k = 0; k < look.parts.size(); ++k) {
        const Part& p = look.parts[k];
        out << (k == 0 ? "" : ", ") << '{' << p.left << ", " << p.top << ", " << p.right << ", " << p.bottom << '}';
      }
      out << "};\n";
    }
    out << "inline constexpr BuiltinLook " << look.name << "{\n    \"" << look.name << "\",\n    {" << look.name
        << "_rows, palette_of(";
    for (std::size_t k = 0; k < look.colours.size(); ++k) {
      // Ten characters and the terminator, so 16 bytes are enough.
      char word[16];
      std::snprintf(word, sizeof word, "0x%08X", static_cast<unsigned>(look.colours[k]));
      out << (k == 0 ? "" : ", ") << word;
    }
    out << ")},\n    ";
    // A float literal needs a point before its "f": "10" becomes "10.0f" and "10.5" becomes
    // "10.5f".
    const auto number = [](const std::string& text) { return text + (text.find('.') == text.npos ? ".0f" : "f"); };
    if (look.attack.empty()) {
      out << "std::nullopt";
    } else if (look.attack == "lunge") {
      out << "lunge()";
    } else {
      // The attack word is written as the name of the function to call, for example
      // over(NAME_part, {10.5f, 6.0f}, 'b'). A new kind therefore needs a function of the same
      // name that the header can see.
      out << look.attack << '(' << look.name << "_part";
      if (look.grip) out << ", {" << number(look.grip->first) << ", " << number(look.grip->second) << '}';
      if (look.under) out << ", '" << *look.under << '\'';
      out << ')';
    }
    out << "};\n";
  }
  out << "\n}  // namespace ovrid_gui::arts::pictures\n";
  return out.str();
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const std::string& what) {
  std::fprintf(stderr, "ovrid_gui_look_pack: %s\n", what.c_str());
  return EXIT_FAILURE;
}

}  // namespace

// Parses every file before it opens the output, so a fault in a look file leaves an existing
// header as it was.
int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: ovrid_gui_look_pack OUT_HEADER FILE...");
  const std::filesystem::path out_file = argv[1];
  std::vector<SourceLook> looks;
  std::set<std::string> names;
  for (int k = 2; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    if (!in) return fail(std::string("cannot read ") + argv[k]);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (auto fault = parse_looks(text, looks, names)) {
      return fail(std::string(argv[k]) + ":" + std::to_string(fault->line) + ": " + fault->what);
    }
  }
  // A bare file name has no parent directory to create.
  if (out_file.has_parent_path()) std::filesystem::create_directories(out_file.parent_path());
  std::ofstream out(out_file, std::ios::binary | std::ios::trunc);
  out << header_of(looks);
  return out ? EXIT_SUCCESS : fail("cannot write " + out_file.string());
}
