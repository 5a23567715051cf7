/*
 * Checks the text codec behind the server address: cutting a downloaded text to its first line,
 * decoding that line to an IPv4 address, and adding the port. Lines in the stored form come from
 * stored_line, and hand-built ones cover what it would not produce. In a stored line the address
 * sits as hex digits between two ignored runs of eight characters.
 */
#include "server_address/codec.hpp"

#include <gtest/gtest.h>

#include "server_address/address_fixture.hpp"

namespace ovrid_gui::server_address {
namespace {

using testing::stored_line;

TEST(FirstLine, CutsAtTheFirstLineFeedAndTrims) {
  // The cut leaves "  abc \r", so the trim has to take the carriage return as well as the blanks.
  EXPECT_EQ(first_line("  abc \r\ndef\r\n"), "abc");
  EXPECT_EQ(first_line("abc\n"), "abc");
  EXPECT_EQ(first_line(" whole text "), "whole text");
  // Trimming covers Unicode blanks too: U+3000 in front, U+00A0 behind.
  EXPECT_EQ(first_line("\u3000whole text\u00a0\r\n"), "whole text");
  // A leading line feed gives an empty first line; the search does not go on to the next one.
  EXPECT_EQ(first_line("\nsecond"), "");
  EXPECT_EQ(first_line(""), "");
}

TEST(MetainfoCodec, DecodesOnlyStrictAddresses) {
  struct Case {
    std::string line;
    std::optional<Ipv4> address;
  };
  // In the last case the eight bytes cut from the end start at \xa9, the second byte of a two-byte
  // character. The literal is split before "1234567" because a hex escape would otherwise swallow
  // those digits.
  const Case cases[] = {
      {stored_line("192.168.1.20"), Ipv4{192, 168, 1, 20}},
      {stored_line("0.0.0.0"), Ipv4{0, 0, 0, 0}},
      {stored_line("255.255.255.255"), Ipv4{255, 255, 255, 255}},
      {stored_line("1.2.3"), std::nullopt},
      {stored_line("1.2.3.4.5"), std::nullopt},
      {stored_line("1.2.3.256"), std::nullopt},
      {stored_line("01.2.3.4"), std::nullopt},
      {stored_line("1.2.3.4 "), std::nullopt},
      {stored_line("+1.2.3.4"), std::nullopt},
      {stored_line("game.example"), std::nullopt},
      {stored_line(""), std::nullopt},
      {stored_line("1.2.3.4") + "9", std::nullopt},             // odd length
      {"abcdefgh12345678", std::nullopt},                         // nothing between
      {"short", std::nullopt},
      {"abcdefgh" + std::string("zz") + "12345678", std::nullopt},  // not hex
      {"abcdefgh1.2.3.4\xc3\xa9" "1234567", std::nullopt},           // cut inside a character
  };
  for (const auto& c : cases) EXPECT_EQ(metainfo_codec(c.line), c.address) << c.line;
}

TEST(MetainfoCodec, UpperCaseHexDecodes) {
  std::string line = stored_line("10.0.0.7");
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only the hex part matters; the ignored runs may be anything.
  EXPECT_EQ(metainfo_codec(line), (Ipv4{10, 0, 0, 7}));
}

TEST(MetainfoCodec, ScrambleDependsOnPosition) {
  // Equal input bytes show the effect of position alone. The second call must restore them, since
  // one transform serves both directions.
  const std::vector<std::uint8_t> same(8, '1');
  const auto scrambled = metainfo_transform(same);
  EXPECT_NE(scrambled[0], scrambled[1]);
  EXPECT_EQ(metainfo_transform(scrambled), same);
}

TEST(AddressWithPort, AddsTheGamePort) { EXPECT_EQ(address_with_port({10, 0, 0, 7}), "10.0.0.7:9999"); }

}  // namespace
}  // namespace ovrid_gui::server_address
