// Writes the GBK and GB18030 tables of the client library's own converter, read from this
// machine's glibc iconv: where iconv is missing (Windows) the library converts with them and so
// keeps exactly glibc's bytes and its places of refusal.
//
//   ovrid_gbk_tables <out.cpp>
//
// For GB18030 (the decoder) it writes the character of every two-byte sequence (a few lie beyond
// the Basic Multilingual Plane) and of every
// four-byte sequence of the Basic Multilingual Plane, and checks that the four-byte sequences
// above them map onto the supplementary planes in order, as the converter computes them; for GBK
// (the encoder) the bytes of every code point of the Basic Multilingual Plane.

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// GB18030's four-byte sequences in order: b1 0x81..0xFE, b2 0x30..0x39, b3 0x81..0xFE, b4 0x30..0x39.
constexpr std::uint32_t four_byte_count = 126 * 10 * 126 * 10;
constexpr std::uint32_t bmp_four_byte_count = 39'420;   // 81 30 81 30 .. 84 31 A4 39
constexpr std::uint32_t supplementary_first = 189'000;  // 90 30 81 30 is U+10000

std::array<std::uint8_t, 4> four_bytes(std::uint32_t index) {
  return {static_cast<std::uint8_t>(0x81 + index / 12'600), static_cast<std::uint8_t>(0x30 + index / 1'260 % 10),
          static_cast<std::uint8_t>(0x81 + index / 10 % 126), static_cast<std::uint8_t>(0x30 + index % 10)};
}

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (usable()) iconv_close(cd_);
  }
  [[nodiscard]] bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole of `input` converted, or none when iconv refuses any of it.
  std::optional<std::vector<std::uint8_t>> convert(const std::vector<std::uint8_t>& input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> out(input.size() * 4 + 16);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
    std::size_t in_left = input.size();
    char* dst = reinterpret_cast<char*>(out.data());
    std::size_t out_left = out.size();
    if (iconv(cd_, &in, &in_left, &dst, &out_left) == static_cast<std::size_t>(-1)) return std::nullopt;
    if (iconv(cd_, nullptr, nullptr, &dst, &out_left) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
  }

 private:
  iconv_t cd_;
};

// The code point of a UTF-32LE result holding exactly one character; 0 for anything else.
std::uint32_t one_code_point(const std::optional<std::vector<std::uint8_t>>& utf32) {
  if (!utf32 || utf32->size() != 4) return 0;
  const auto& b = *utf32;
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void put_table(std::ofstream& out, const char* type, const char* name, const std::vector<std::uint32_t>& values) {
  out << "extern const " << type << ' ' << name << '[' << values.size() << "];\n";
  out << "const " << type << ' ' << name << '[' << values.size() << "] = {";
  for (std::size_t i = 0; i < values.size(); ++i) out << (i % 16 == 0 ? "\n" : "") << values[i] << ',';
  out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ovrid_gbk_tables <out.cpp>\n");
    return 2;
  }
  Iconv from_gb18030{"UTF-32LE", "GB18030"};
  Iconv to_gbk{"GBK", "UTF-32LE"};
  if (!from_gb18030.usable() || !to_gbk.usable()) {
    std::fprintf(stderr, "ovrid_gbk_tables: this iconv has no GB18030 or GBK\n");
    return 1;
  }

  std::vector<std::uint32_t> two_byte;
  for (std::uint32_t lead = 0x81; lead <= 0xFE; ++lead) {
    for (std::uint32_t trail = 0x40; trail <= 0xFE; ++trail) {
      two_byte.push_back(
          one_code_point(from_gb18030.convert({static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)})));
    }
  }
  std::vector<std::uint32_t> four_byte_bmp;
  for (std::uint32_t index = 0; index < four_byte_count; ++index) {
    const auto bytes = four_bytes(index);
    const std::uint32_t point = one_code_point(from_gb18030.convert({bytes.begin(), bytes.end()}));
    if (index < bmp_four_byte_count) {
      if (point > 0xFFFF) {
        std::fprintf(stderr, "ovrid_gbk_tables: four-byte sequence %u is not in the BMP\n", index);
        return 1;
      }
      four_byte_bmp.push_back(point);
      continue;
    }
    const std::uint32_t expected =
        index >= supplementary_first && index - supplementary_first <= 0xFFFFF ? 0x10000 + (index - supplementary_first) : 0;
    if (point != expected) {
      std::fprintf(stderr, "ovrid_gbk_tables: four-byte sequence %u gives U+%X, not U+%X\n", index, point, expected);
      return 1;
    }
  }
  // One byte below 0x100, else the lead byte in the high half; 0 where GBK has nothing (U+0000
  // is the byte 0 itself).
  std::vector<std::uint32_t> gbk(0x10000, 0);
  for (std::uint32_t point = 1; point <= 0xFFFF; ++point) {
    const auto bytes = to_gbk.convert({static_cast<std::uint8_t>(point), static_cast<std::uint8_t>(point >> 8), 0, 0});
    if (!bytes) continue;
    if (bytes->size() == 1) {
      gbk[point] = (*bytes)[0];
    } else if (bytes->size() == 2 && (*bytes)[0] >= 0x81) {
      gbk[point] = (*bytes)[0] << 8 | (*bytes)[1];
    } else {
      std::fprintf(stderr, "ovrid_gbk_tables: U+%X is %zu GBK bytes\n", point, bytes->size());
      return 1;
    }
  }

  std::ofstream out(argv[1]);
  out << "// Made by tools/gbk-tables from this machine's glibc iconv. Do not edit.\n"
         "#include <cstdint>\n\n"
         "namespace ovrid_client::proto::gb_tables {\n\n";
  put_table(out, "std::uint32_t", "gb18030_two_byte", two_byte);  // a few are beyond the BMP
  put_table(out, "std::uint16_t", "gb18030_four_byte_bmp", four_byte_bmp);
  put_table(out, "std::uint16_t", "gbk_of_code_point", gbk);
  out << "}  // namespace ovrid_client::proto::gb_tables\n";
  return out ? 0 : 1;
}
