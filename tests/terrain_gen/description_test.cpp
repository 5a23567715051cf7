// Reading a terrain description: the head, paints with their shapes and options, places, the
// connect rule, and the faults that name their line.

#include <gtest/gtest.h>

#include "terrain-gen/description.hpp"

namespace terrain_gen {
namespace {

// Reads one text that uses nearly every kind of line, then checks what each became. Paints and
// places are kept in the order they were written, which is why the checks can pick them by index.
TEST(Description, ReadsItsHeadPaintsPlacesAndConnectRule) {
  const auto description = parse_description(R"(# a comment line
file 7
name 远方 the far field
class plain
seed 0x2A
grass all
thicket noise cover 20 grain 12 seed 3 within 1 2 30 40 on grass,earth   # trailing comment
ground 9 where paving
connect grass width 2 through thicket=3,void=25
town 10 11
arrival 12 13 the gate's landing
spawn 40 41
mark well 5 6
)");
  // The message is evaluated only when the check fails, so error() is never called on a good
  // result.
  ASSERT_TRUE(description.has_value()) << description.error().line << ": " << description.error().text;
  EXPECT_EQ(description->file, 7);
  EXPECT_EQ(description->name, "远方 the far field");
  EXPECT_EQ(description->seed, 42u);
  ASSERT_EQ(description->paints.size(), 3u);
  const Paint& thicket = description->paints[1];
  EXPECT_EQ(thicket.value, 4);
  EXPECT_EQ(thicket.line, 7);
  EXPECT_EQ(thicket.shape.kind, ShapeKind::Noise);
  EXPECT_EQ(thicket.shape.cover, 20);
  EXPECT_EQ(thicket.shape.grain, 12);
  EXPECT_EQ(thicket.shape.seed, 3u);
  EXPECT_EQ(thicket.shape.within, (std::array<int, 4>{1, 2, 30, 40}));
  EXPECT_EQ(thicket.on, (std::vector<std::uint8_t>{0, 2}));
  EXPECT_EQ(description->paints[2].layer, Layer::Ground);
  // On a ground line the 9 is the ground's own value, while "where paving" is looked up as
  // attribute 1.
  EXPECT_EQ(description->paints[2].shape.values, std::vector<std::uint8_t>{1});
  EXPECT_TRUE(description->has_ground());
  ASSERT_TRUE(description->connect.has_value());
  // Costs are indexed by attribute value: thicket is 4 and void is 8. A cost of 0 means not
  // passable by cutting, rather than free.
  EXPECT_EQ(description->connect->cost[4], 3);
  EXPECT_EQ(description->connect->cost[8], 25);
  EXPECT_EQ(description->connect->cost[5], 0) << "brick is never cut";
  ASSERT_NE(description->town(), nullptr);
  EXPECT_EQ(description->town()->x, 10);
  // An arrival's name is the rest of the line after its coordinates, spaces included; a mark's
  // name comes before them.
  EXPECT_EQ(description->places[1].name, "the gate's landing");
  EXPECT_EQ(description->places[3].kind, PlaceKind::Mark);
  EXPECT_EQ(description->places[3].name, "well");
}

// The same value has different names by class: 4 is thicket on a plain map and wall in a castle,
// and neither class lends its names to the other. Plain numbers work in any class as long as they
// fit in a byte, so 99 passes and 256 does not.
TEST(Description, NamesDependOnTheClass) {
  EXPECT_EQ(attribute_named(MapKind::Plain, "thicket"), 4);
  EXPECT_EQ(attribute_named(MapKind::Castle, "wall"), 4);
  EXPECT_EQ(attribute_named(MapKind::Castle, "thicket"), std::nullopt);
  EXPECT_EQ(attribute_named(MapKind::Square, "ember"), 8);
  EXPECT_EQ(attribute_named(MapKind::Square, "99"), 99);
  EXPECT_EQ(attribute_named(MapKind::Square, "256"), std::nullopt);
}

TEST(Description, FaultsNameTheirLine) {
  // `says` needs to be only a part of the message, so the wording around it can change freely.
  struct Case {
    std::string_view text;
    int line;
    std::string_view says;
  };
  const Case cases[] = {
      {"file 1\ngrass all\n", 2, "the class comes before 'grass'"},
      {"file 1\nclass hills\n", 2, "'hills' is no class"},
      {"file 1\nclass plain\nmoss all\n", 3, "'moss' names no attribute"},
      {"file 1\nclass plain\ngrass square 1 2\n", 3, "'square' is no shape"},
      {"file 1\nclass plain\ngrass rect 1 2 3\n", 3, "the line ends too early"},
      {"file 1\nclass plain\ngrass rect 1 2 3 400\n", 3, "'400' is not a number"},
      {"file 1\nclass plain\ngrass line 1 2\n", 3, "a line needs two or more points"},
      {"file 1\nclass plain\nvoid noise grain 4\n", 3, "noise needs a cover"},
      {"file 1\nclass plain\ngrass all glow 2\n", 3, "'glow' is no option"},
      {"file 1\nclass plain\nconnect grass through void\n", 3, "'void' is not name=cost"},
      {"file 1\nclass plain\ntown 300 1\n", 3, "'300' is not a number"},
      {"class plain\ntown 1 1\n", 0, "no file number"},
      {"file 1\nclass plain\ngrass all\n", 0, "no town"},
  };
  for (const Case& c : cases) {
    const auto description = parse_description(c.text);
    ASSERT_FALSE(description.has_value()) << c.text;
    EXPECT_EQ(description.error().line, c.line) << c.text;
    EXPECT_NE(description.error().text.find(c.says), std::string::npos) << description.error().text;
  }
  // A same-as line lifts the need for a class and a town, which the cases above insist on.
  EXPECT_TRUE(parse_description("file 33\nsame-as 10\n").has_value()) << "a twin needs nothing else";
}

}  // namespace
}  // namespace terrain_gen
