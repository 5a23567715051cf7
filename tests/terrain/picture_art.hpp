#pragma once
// Tile pictures written as eight rows of eight letters, each letter a colour of the legend
// ("g=FF3E7A34 t=FF2E5E28"), so a table of cases reads like the pictures it expects.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "paint/colour.hpp"

namespace ovrid_gui::terrain::test {

using Art = std::array<std::string_view, 8>;

inline std::map<char, paint::Colour> parse_legend(std::string_view legend) {
  std::map<char, paint::Colour> colours;
  std::istringstream in{std::string(legend)};
  std::string entry;
  while (in >> entry) {
    EXPECT_EQ(entry.size(), 10u) << "legend entry " << entry;
    if (entry.size() != 10) continue;
    colours[entry[0]] = paint::argb(static_cast<std::uint32_t>(std::stoul(entry.substr(2), nullptr, 16)));
  }
  return colours;
}

inline std::string hex(paint::Colour c) {
  std::ostringstream out;
  out << std::hex << std::uppercase << paint::argb_word(c);
  return out.str();
}

// Every cell of the picture as `cell(column, row)` gives it, against the art.
inline testing::AssertionResult matches_art(const Art& art, std::string_view legend,
                                            const std::function<paint::Colour(int, int)>& cell) {
  const auto colours = parse_legend(legend);
  for (int row = 0; row < 8; ++row) {
    if (art[static_cast<std::size_t>(row)].size() != 8) return testing::AssertionFailure() << "row " << row << " of the art";
    for (int column = 0; column < 8; ++column) {
      const char letter = art[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      const auto want = colours.find(letter);
      if (want == colours.end()) return testing::AssertionFailure() << "letter " << letter << " not in the legend";
      const paint::Colour got = cell(column, row);
      if (got != want->second) {
        return testing::AssertionFailure() << "cell (" << column << ", " << row << ") is " << hex(got) << ", not "
                                           << letter << " = " << hex(want->second);
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace ovrid_gui::terrain::test
