/*
 * Follows an update's record from offer to State, to TOML text and back, first in memory and then
 * on disk. Refusal comes in two stages: parse_state rejects text with a missing key or a wrong
 * type, while a record whose strings are malformed still loads and fails only in release_fields or
 * parse_digest. Callers therefore need both steps before they use a record's values.
 */
#include "update/files/state.hpp"

#include <gtest/gtest.h>

#include "update/release_fixture.hpp"

namespace ovrid_gui::update::files {
namespace {

using testing::ProgramFolder;

UpdateOffer sample_offer() {
  UpdateOffer offer;
  offer.version = {1, 2, 3};
  offer.id = 0x3d2c1b0a;  // the wire bytes 0a 1b 2c 3d
  offer.size = 100'000;
  offer.raw_size = 250'000;
  for (std::size_t i = 0; i < 32; ++i) {
    offer.sha256[i] = static_cast<std::uint8_t>(i);
    // Runs f0 to ff twice and shares no byte with sha256, so a mix-up of the two digests would
    // show.
    offer.raw_sha256[i] = static_cast<std::uint8_t>(0xf0 + i % 16);
  }
  for (std::size_t i = 0; i < 64; ++i) offer.sig[i] = static_cast<std::uint8_t>(0xa0 + i);
  offer.chunk_size = 4096;
  return offer;
}

TEST(UpdateRecord, IsWrittenInItsOrderAndReadBack) {
  const UpdateOffer offer = sample_offer();
  State state = offer_fields(offer);
  EXPECT_EQ(state.version, "1.2.3");
  EXPECT_EQ(state.id, "0a1b2c3d");
  // Two lower-case hex digits for each byte: 0, 1, 2 become 000102.
  EXPECT_EQ(state.sha256.substr(0, 6), "000102");
  EXPECT_EQ(state.done, 0u);
  EXPECT_FALSE(state.ready);

  state.done = 65'536;
  state.ready = true;
  const std::string text = state_text(state);
  std::vector<std::string> keys;
  // Each step goes just past the next line feed. The loop relies on the last line ending in one,
  // which puts `line` at text.size(); otherwise npos + 1 would wrap to 0 and start over.
  for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
    keys.push_back(text.substr(line, text.find(" = ", line) - line));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "id", "size", "sha256", "raw_size", "raw_sha256", "sig",
                                            "done", "ready"}));
  EXPECT_EQ(parse_state(text), state);

  UpdateOffer expected = offer;
  expected.chunk_size = 0;  // a transfer detail the record does not keep
  EXPECT_EQ(release_fields(state), expected);
  EXPECT_EQ(parse_digest(state), offer.raw_sha256);
  EXPECT_TRUE(same_build(state, offer));  // `done` and `ready` do not count

  UpdateOffer resigned = offer;
  // Changes the last byte, so a comparison that stops early would miss it.
  resigned.sig[63] ^= 1;
  EXPECT_FALSE(same_build(state, resigned));
}

TEST(UpdateRecord, ReadsAsAbsentWhenAnythingIsOff) {
  const std::string good = state_text(offer_fields(sample_offer()));
  // Swaps the text from `line` up to its line feed, which stays, so an empty `by` drops the key
  // and leaves a blank line.
  const auto replaced = [&good](std::string_view line, std::string_view by) {
    std::string text = good;
    const auto at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    return text.replace(at, text.find('\n', at) - at, by);
  };
  struct Case {
    std::string text;
    bool present;
  };
  // Unknown keys are ignored, so a newer build's record stays readable. 4294967296 is 2^32, one
  // more than 32 bits hold, and is refused, while `done` may be as large as 2^63 - 1 even though
  // that is far above `size`.
  const Case cases[] = {
      {good + "later = \"a key from a newer build\"\n", true},
      {replaced("done = 0", "done = 9223372036854775807"), true},
      {replaced("done = 0", ""), false},
      {replaced("done = 0", "done = -1"), false},
      {replaced("done = 0", "done = 1.5"), false},
      {replaced("size = 100000", "size = 4294967296"), false},
      {replaced("raw_size = 250000", "raw_size = \"250000\""), false},
      {replaced("ready = false", "ready = 0"), false},
      {replaced("version = \"1.2.3\"", "version = 123"), false},
      {good + "done = 1\n", false},  // a key twice is not TOML
      {good + "[broken", false},
      {good + "x = \"\xff\"\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_state(c.text).has_value(), c.present) << c.text;
}

TEST(UpdateRecord, FieldsDecodeOnlyWithTheirExactLengths) {
  const State good = offer_fields(sample_offer());
  struct Case {
    std::string State::*field;
    std::string value;
  };
  // The id needs exactly 8 hex digits, so 6 and 10 both fail. The last signature keeps its 128
  // characters, but zz is not hex.
  const Case cases[] = {
      {&State::version, "1.2"},
      {&State::version, "latest"},
      {&State::id, "0a1b2c"},
      {&State::id, "0a1b2c3d4e"},
      {&State::sha256, good.sha256.substr(2)},
      {&State::raw_sha256, good.raw_sha256 + "00"},
      {&State::sig, good.sig.substr(0, 126) + "zz"},
  };
  for (const auto& c : cases) {
    State state = good;
    state.*(c.field) = c.value;
    EXPECT_EQ(release_fields(state), std::nullopt) << c.value;
  }
  State upper = good;
  // toupper is undefined for negative values, hence the cast to unsigned char. Hex digits are
  // accepted in either case.
  for (auto& c : upper.raw_sha256) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(parse_digest(upper), sample_offer().raw_sha256);
  // Leaves 63 digits, half a byte short.
  upper.raw_sha256.pop_back();
  EXPECT_EQ(parse_digest(upper), std::nullopt);
}

class UpdateRecordFile : public ProgramFolder {};

TEST_F(UpdateRecordFile, IsReplacedWholeAndKeepsAnyText) {
  EXPECT_EQ(load_state(folder()), std::nullopt);
  State state = offer_fields(sample_offer());
  state.version = "odd \"text\"\\ with\na line feed\t";  // whatever a record holds survives
  ASSERT_TRUE(save_state(folder(), state));
  EXPECT_EQ(load_state(folder()), state);
  state.done = 7;
  ASSERT_TRUE(save_state(folder(), state));
  EXPECT_EQ(load_state(folder()), state);
  // Two saves leave the record alone in the folder, with no temporary file beside it.
  EXPECT_EQ(entries(folder()), std::vector<std::string>{"state.toml"});

  // A string that never closes is not TOML, so a torn record counts as none.
  write("user/update/state.toml", "version = \"half-written");
  EXPECT_EQ(load_state(folder()), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::update::files
