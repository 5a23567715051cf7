// The library's own GBK and GB18030 converter against glibc's iconv, which it stands in for where
// there is none: the same text out of every input, and the same places of refusal (where the
// caller's mending steps in). Run where iconv is.
#if !defined(_WIN32)

#include "ovrid_client/proto/gb_tables.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ovrid_client::proto::gb_tables {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Mending {
  std::size_t drop = 0;
  std::string_view text;
};
using Mend = Mending (*)(std::span<const std::uint8_t>);

// The library's mending of what it reads from the server, and the encoder's refusal.
Mending mend_gb18030(std::span<const std::uint8_t> rest) {
  if (rest[0] == 0x80) return {1, "\u20AC"};
  if (rest.size() >= 2 && rest[0] >= 0x81 && rest[0] <= 0xFE && rest[1] >= 0x80) return {2, "\uFFFD"};
  return {1, "\uFFFD"};
}
Mending mend_utf16(std::span<const std::uint8_t>) { return {2, "\uFFFD"}; }
Mending refuse(std::span<const std::uint8_t>) { return {}; }

// iconv's conversion, mended the same way: none when the mending gives up.
std::optional<std::string> by_iconv(const char* to, const char* from, const Bytes& input, Mend mend) {
  const iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(input.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
  std::size_t in_left = input.size();
  std::size_t used = 0;
  std::optional<std::string> result;
  for (;;) {
    char* dst = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t done = iconv(cd, &in, &in_left, &dst, &out_left);
    used = out.size() - out_left;
    if (done != static_cast<std::size_t>(-1)) {
      out.resize(used);
      result = out;
      break;
    }
    EXPECT_NE(errno, E2BIG);
    const Mending fix = mend({reinterpret_cast<const std::uint8_t*>(in), in_left});
    if (fix.drop == 0) break;
    out.replace(used, fix.text.size(), fix.text);
    used += fix.text.size();
    const std::size_t drop = std::min(fix.drop, in_left);
    in += drop;
    in_left -= drop;
  }
  iconv_close(cd);
  return result;
}

std::optional<std::string> by_table(const char* to, const char* from, const Bytes& input, Mend mend) {
  std::string out;
  if (!convert(*charset_named(to), *charset_named(from), input, out, mend)) return std::nullopt;
  return out;
}

std::string hex(const Bytes& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    text += "0123456789abcdef"[b >> 4];
    text += "0123456789abcdef"[b & 15];
    text += ' ';
  }
  return text;
}

// Every input of the list, one at a time; the first few that differ are named.
void expect_same(const char* to, const char* from, const std::vector<Bytes>& inputs, Mend mend) {
  int differences = 0;
  for (const Bytes& input : inputs) {
    if (by_table(to, from, input, mend) == by_iconv(to, from, input, mend)) continue;
    ADD_FAILURE() << from << " to " << to << " differs for " << hex(input);
    if (++differences == 10) return;
  }
}

// All the inputs together: a long text of them, converted in one go.
void expect_same_joined(const char* to, const char* from, const std::vector<Bytes>& inputs, Mend mend) {
  Bytes joined;
  for (const Bytes& input : inputs) joined.insert(joined.end(), input.begin(), input.end());
  const auto table = by_table(to, from, joined, mend);
  const auto iconv = by_iconv(to, from, joined, mend);
  ASSERT_TRUE(table && iconv);
  EXPECT_EQ(table->size(), iconv->size());
  EXPECT_TRUE(*table == *iconv) << from << " to " << to << " differs in a joined text";
}

std::vector<Bytes> every_pair() {
  std::vector<Bytes> pairs;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) pairs.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
  }
  return pairs;
}

TEST(GbTables, Gb18030ReadsEveryByteAndPairAsIconvDoes) {
  std::vector<Bytes> singles;
  for (int a = 0; a < 256; ++a) singles.push_back({static_cast<std::uint8_t>(a)});
  expect_same("UTF-8", "GB18030", singles, mend_gb18030);
  const auto pairs = every_pair();
  expect_same("UTF-8", "GB18030", pairs, mend_gb18030);
  // A pair before an ASCII byte and before a lead byte: what a refused pair leaves is read again.
  std::vector<Bytes> followed;
  for (Bytes pair : pairs) {
    if (pair[0] < 0x81) continue;
    pair.push_back('A');
    followed.push_back(pair);
    pair.back() = 0xB0;
    pair.push_back(0xA1);
    followed.push_back(pair);
  }
  expect_same("UTF-8", "GB18030", followed, mend_gb18030);
}

TEST(GbTables, Gb18030ReadsFourByteSequencesAsIconvDoes) {
  // Every well-formed sequence, in one text (the BMP ones, the gap, the supplementary planes and
  // beyond them).
  std::vector<Bytes> every;
  for (int b1 = 0x81; b1 <= 0xFE; ++b1) {
    for (int b2 = 0x30; b2 <= 0x39; ++b2) {
      for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
          every.push_back({static_cast<std::uint8_t>(b1), static_cast<std::uint8_t>(b2), static_cast<std::uint8_t>(b3),
                           static_cast<std::uint8_t>(b4)});
        }
      }
    }
  }
  expect_same_joined("UTF-8", "GB18030", every, mend_gb18030);
  // Broken ones, and ones cut off at the end.
  std::vector<Bytes> broken;
  for (int b1 : {0x80, 0x81, 0x84, 0x90, 0xE3, 0xFE, 0xFF}) {
    for (int b2 : {0x2F, 0x30, 0x39, 0x3A}) {
      for (int b3 : {0x20, 0x30, 0x7F, 0x80, 0x81, 0xFE, 0xFF}) {
        for (int b4 : {0x2F, 0x30, 0x39, 0x3A, 0x81}) {
          const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
          broken.push_back({b(b1), b(b2), b(b3), b(b4)});
          broken.push_back({b(b1), b(b2), b(b3)});
        }
        broken.push_back({static_cast<std::uint8_t>(b1), static_cast<std::uint8_t>(b2)});
      }
    }
  }
  expect_same("UTF-8", "GB18030", broken, mend_gb18030);
}

TEST(GbTables, Utf16ReadsEveryUnitAndSurrogatePairAsIconvDoes) {
  for (const char* from : {"UTF-16LE", "UTF-16BE"}) {
    expect_same("UTF-8", from, every_pair(), mend_utf16);
    const bool little = std::string_view(from) == "UTF-16LE";
    const auto unit = [&](unsigned u) {
      const auto hi = static_cast<std::uint8_t>(u >> 8), lo = static_cast<std::uint8_t>(u);
      return little ? Bytes{lo, hi} : Bytes{hi, lo};
    };
    std::vector<Bytes> pairs;
    for (unsigned high = 0xD800; high <= 0xDBFF; ++high) {
      for (unsigned low : {0xDC00u, 0xDC01u, 0xDE6Fu, 0xDFFFu, 0xD800u, 0xDBFFu, 0x0041u, 0xFFFFu}) {
        Bytes pair = unit(high);
        const Bytes second = unit(low);
        pair.insert(pair.end(), second.begin(), second.end());
        pairs.push_back(pair);
        pairs.push_back({pair.begin(), pair.begin() + 3});
      }
    }
    expect_same("UTF-8", from, pairs, mend_utf16);
  }
}

TEST(GbTables, GbkWritesEveryCodePointAndRefusesAsIconvDoes) {
  const auto utf8 = [](char32_t c) {
    Bytes out;
    if (c < 0x80) {
      out = {static_cast<std::uint8_t>(c)};
    } else if (c < 0x800) {
      out = {static_cast<std::uint8_t>(0xC0 | c >> 6), static_cast<std::uint8_t>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      out = {static_cast<std::uint8_t>(0xE0 | c >> 12), static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)),
             static_cast<std::uint8_t>(0x80 | (c & 0x3F))};
    } else {
      out = {static_cast<std::uint8_t>(0xF0 | c >> 18), static_cast<std::uint8_t>(0x80 | (c >> 12 & 0x3F)),
             static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)), static_cast<std::uint8_t>(0x80 | (c & 0x3F))};
    }
    return out;
  };
  std::vector<Bytes> points;
  for (char32_t c = 0; c < 0x10000; ++c) points.push_back(utf8(c));  // the surrogates' forms too
  for (char32_t c : {0x10000u, 0x20000u, 0xDFFFFu, 0xE0080u, 0x10FFFFu}) points.push_back(utf8(c));
  for (char32_t c = 0xE0000; c < 0xE0080; ++c) points.push_back(utf8(c));
  expect_same("GBK", "UTF-8", points, refuse);
  // What is not UTF-8: stray and overlong forms, cut-off ones, and beyond U+10FFFF.
  std::vector<Bytes> broken = every_pair();
  for (int lead = 0xE0; lead <= 0xFF; ++lead) {
    for (int second = 0x70; second <= 0xC0; ++second) {
      broken.push_back({static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second), 0x80});
      broken.push_back({static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second), 0x80, 0x80});
    }
  }
  expect_same("GBK", "UTF-8", broken, refuse);
}

}  // namespace
}  // namespace ovrid_client::proto::gb_tables

#endif
