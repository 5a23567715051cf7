// The stored item data: the build tool's packing of the source table read back field by field,
// and the refusal of damaged data.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "items/built_in_data.hpp"
#include "items/item_data_key.hpp"
#include "items/item_table.hpp"
#include "items/source/item_source.hpp"

namespace ovrid_gui::items {
namespace {

// Checks the item data from both ends, the text tables that describe the items and the packed
// bytes built into the program. Parsing the text table must give the same entries as the built-in
// one, so both have to come from the same state of the source. Packed data goes out and back
// through encode_item_data() or seal_item_data() and decode_item_data(), and damaged copies must
// come back as an error. The ItemSource tests feed the text parsers small faulty inputs and
// compare the line or message exactly.
std::string read_source(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> embedded_copy() {
  const auto bytes = embedded::item_data();
  return {bytes.begin(), bytes.end()};
}

TEST(ItemData, EmbeddedDataGivesBackEverySourceRow) {
  const auto rows = source::parse_item_table(read_source(KESTRO_ITEM_TABLE_SOURCE));
  // The streamed text is evaluated only when the assertion fails, which is when rows holds an
  // error to read.
  ASSERT_TRUE(rows) << rows.error().line << ": " << rows.error().what;
  ASSERT_FALSE(ItemTable::built_in_error());
  const ItemTable& table = ItemTable::built_in();
  EXPECT_EQ(table.entries().size(), rows->size());
  for (const source::SourceItem& row : *rows) {
    const ItemEntry* entry = table.find(row.code);
    ASSERT_NE(entry, nullptr) << row.look;
    EXPECT_EQ(*entry, row.entry) << row.look;
  }
}

TEST(ItemData, PackingKeepsEveryFieldAtItsWidth) {
  // The figures fill their fields: 65535 needs both bytes and 255 the whole of one, while 1234
  // (0x04D2) has two different bytes and would show a swapped pair.
  const ItemEntry wide{65535, 400, 1234, 65000, 2, 300, {0, 1, 2, 3, 0}, 255, 250};
  // The second item has zero in every figure and is still expected back, because its name is what
  // makes a record an item.
  const std::array<StoredItem, 2> stored{{{{15, 255}, "最后", wide}, {{0, 0}, "a", ItemEntry{}}}};
  const auto file = encode_item_data(stored, ITEM_DATA_KEY);
  ASSERT_EQ(file.size(), 688'132U);
  const auto entries = decode_item_data(file, ITEM_DATA_KEY);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2U);
  EXPECT_EQ(entries->at({15, 255}), wide);
  EXPECT_EQ(entries->at({0, 0}), ItemEntry{});
}

TEST(ItemData, RecordsPastIndex255AndUnnamedRecordsAreNotItems) {
  std::vector<std::uint8_t> records(RECORDS_BYTES, 0);
  const auto name_record = [&](std::size_t group, std::size_t index) {
    records[(group * RECORDS_PER_GROUP + index) * RECORD_BYTES] = 'x';
  };
  // Cut to one byte, 300 would become index 44 and give a second entry below, so records past 255
  // have to be skipped before the index is narrowed.
  name_record(3, 300);
  name_record(3, 511);
  name_record(3, 255);
  records[(4 * RECORDS_PER_GROUP + 1) * RECORD_BYTES + 32] = 9;  // figures without a name
  // Sealing the hand-made records first gets them past the checksum, leaving the naming and index
  // rules to decide.
  const auto entries = decode_item_data(seal_item_data(records, ITEM_DATA_KEY), ITEM_DATA_KEY);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1U);
  EXPECT_TRUE(entries->contains({3, 255}));
}

TEST(ItemData, DamagedOrShortDataIsRefused) {
  std::vector<std::uint8_t> flipped = embedded_copy();
  // One bit of byte 468 changes and the length stays, so the size check passes and the checksum
  // has to notice.
  flipped[84 * 5 + 48] ^= 0x01;
  std::vector<std::uint8_t> short_data = embedded_copy();
  short_data.pop_back();
  std::vector<std::uint8_t> long_data = embedded_copy();
  long_data.push_back(0);
  const std::array<std::uint8_t, 3> other_key{0x4B, 0x53, 0x55};

  EXPECT_EQ(ItemTable::decode(flipped).error(), ItemDataError::BadChecksum);
  EXPECT_EQ(ItemTable::decode(short_data).error(), ItemDataError::WrongSize);
  EXPECT_EQ(ItemTable::decode(long_data).error(), ItemDataError::WrongSize);
  EXPECT_EQ(ItemTable::decode({}).error(), ItemDataError::WrongSize);
  EXPECT_EQ(decode_item_data(embedded_copy(), other_key).error(), ItemDataError::BadChecksum);
}

struct SourceFault {
  const char* text;
  std::size_t line;
  const char* what;
};

TEST(ItemSource, FaultsNameTheirLine) {
  const std::string row = "swords 0 0 kris 波刃剑 1 2 6 0 23 11 0 0 01010 19 20 6 0 0 sword iron\n";
  const SourceFault faults[] = {
      {"# a comment\nswords 0 0 kris\n", 2, "expected 21 columns, found 4"},
      {"swords 0 256 kris 波刃剑 1 2 6 0 23 11 0 0 01010 19 20 6 0 0 sword iron\n", 1, "bad item code"},
      {"swords 0 0 kris 波刃剑 1 2 6 0 23 11 0 0 01040 19 20 6 0 0 sword iron\n", 1,
       "class tiers are five digits 0 to 3"},
      {"swords 0 0 kris 波刃剑 1 2 6 0 70000 11 0 0 01010 19 20 6 0 0 sword iron\n", 1, "bad level or stat base"},
      {nullptr, 3, "item code listed twice"},
  };
  for (const SourceFault& fault : faults) {
    const std::string text = fault.text != nullptr ? fault.text : "\n" + row + row;
    const auto parsed = source::parse_item_table(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.error().line, fault.line) << text;
    EXPECT_EQ(parsed.error().what, fault.what) << text;
  }
}

TEST(ItemSource, PicturesAreCheckedForSizeLettersAndUse) {
  const std::string tint = "tint iron 000000 111111 222222 333333 444444 555555\n";
  const std::string rows = "oooooooooo\n";
  std::string seven_rows;
  for (int r = 0; r < 7; ++r) seven_rows += rows;
  EXPECT_TRUE(source::parse_item_art(tint + "picture p\n" + seven_rows));
  EXPECT_EQ(source::parse_item_art("picture p\n" + rows).error().what, "picture p has 1 rows");
  EXPECT_EQ(source::parse_item_art("picture p\n" + seven_rows + "ooooooooo\n").error().what,
            "picture p row 8 differs in length");
  EXPECT_EQ(source::parse_item_art("picture p\n" + seven_rows + "ooooxooooo\n").error().line, 9U);

  const auto art = source::parse_item_art(read_source(KESTRO_ITEM_ART_SOURCE));
  ASSERT_TRUE(art);
  const auto items = source::parse_item_table(read_source(KESTRO_ITEM_TABLE_SOURCE));
  ASSERT_TRUE(items);
  EXPECT_TRUE(source::check_item_art(*items, *art));
  auto renamed = *items;
  renamed.front().art = "nothing";
  EXPECT_EQ(source::check_item_art(renamed, *art).error().what, "kris: no picture nothing");
}

}  // namespace
}  // namespace ovrid_gui::items
