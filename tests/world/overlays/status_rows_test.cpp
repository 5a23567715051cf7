// The party rows and the summon bars.

#include <gtest/gtest.h>

#include <chrono>

#include "paint/recording_painter.hpp"
#include "world/overlays/status_rows.hpp"

namespace ovrid_gui::world::overlays {
namespace {

using namespace std::chrono_literals;

const Instant T0 = Instant{} + 3000s;

// Sets only the name and the tenths of hit points. A party member carries no id here, so a row has
// to find its player by name.
ovrid_client::proto::msg::PartyMember member(std::string name, std::uint8_t tenths) {
  ovrid_client::proto::msg::PartyMember m;
  m.name = std::move(name);
  m.hp_tenths = tenths;
  return m;
}

ovrid_client::world::Player player(ObjectId id, std::string name, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::Player p;
  p.id = id;
  p.name = std::move(name);
  p.map = map;
  p.x = x;
  p.y = y;
  return p;
}

// Rows keep the order of the party list, and the sixth and seventh members get none. Each member
// is matched by name, first against the own character and otherwise against the players in view,
// from whom the row takes its id and its distance.
TEST(PartyRows, OwnRowNearRowsAndTheFirstFiveOnly) {
  ovrid_client::client::ClientState snapshot;
  ovrid_client::client::OwnCharacter own;
  own.name = "我";
  own.id = 3;
  own.hp = 50;
  own.max_hp = 0;  // taken as 1: the fraction caps at 1
  own.map = 1;
  own.x = 100;
  own.y = 100;
  snapshot.own_character = own;
  // The own entry says 0 tenths on purpose. Its row must still come out full, because that
  // fraction is taken from the own character's hit points, 50 over a maximum taken as 1.
  snapshot.party = {member("远", 4), member("我", 0), member("近", 12), member("他图", 7), member("不见", 5),
                    member("六", 1), member("七", 1)};
  snapshot.players = {player(10, "近", 1, 108, 108), player(11, "远", 1, 109, 108), player(12, "他图", 2, 100, 100)};
  const std::vector<PartyRow> rows = party_rows(snapshot);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[1].self && rows[1].near);
  EXPECT_EQ(rows[1].id, 3);
  EXPECT_EQ(rows[1].hp, 1.0f);
  EXPECT_FALSE(rows[0].near);  // 9² + 8² = 145 is not within 12 tiles
  EXPECT_EQ(rows[0].id, 11);
  EXPECT_FLOAT_EQ(rows[0].hp, 0.4f);
  EXPECT_TRUE(rows[2].near);  // 8² + 8² = 128
  EXPECT_EQ(rows[2].hp, 1.0f);  // tenths capped at 10
  EXPECT_FALSE(rows[3].near);  // in view on another map
  // Being known only needs a player of that name in view. The other map rules out near, not known,
  // while the fifth member matches no player and stays unknown.
  EXPECT_EQ(rows[3].known, 1);
  EXPECT_EQ(rows[4].known, 0);

  paint::RecordingPainter painter;
  std::vector<paint::Rect> rects;
  // Rectangles and rows are paired by index, so both lists need the same length and order.
  for (std::size_t k = 0; k < rows.size(); ++k) rects.push_back(party_row_rect({0, 28, 800, 566}, k));
  paint_row_list(painter, rects, rows, paint::Point{700, 50});  // over the first row, which is not near
  EXPECT_TRUE(painter.all<paint::shape::StrokedRect>().empty());
  painter.clear();
  paint_row_list(painter, rects, rows, paint::Point{700, 76});  // over the own row
  EXPECT_EQ(painter.all<paint::shape::StrokedRect>().size(), 1u);
  EXPECT_EQ(painter.all<paint::shape::Text>()[1].colour, paint::argb(0xff9cdcff));
}

// The bar is 792 - 658 = 134 points wide, so 50 percent fills 67 and 100 percent fills all of it.
TEST(SummonBars, FillStopsAtTheFrameAndIconsSitAboveTheirBar) {
  const paint::Rect bar{658, 502, 792, 518};
  EXPECT_EQ(summon_fill_width(bar, 50), 67);
  EXPECT_EQ(summon_fill_width(bar, 100), 134);
  EXPECT_EQ(summon_fill_width(bar, 255), 134);  // a server byte past 100 stays inside

  SummonBarEntry known;
  known.name = "炎狼";
  known.known = 1;
  known.id = 40;
  known.percent = 80;
  SummonBarEntry unknown = known;
  // The copy keeps id 40, for which the lists do hold buffs, so the known flag alone must keep
  // icons off the second bar.
  unknown.known = 0;
  buffs::SummonBuffLists lists;
  // Two different buffs for one summon give the two icon tags counted below.
  buffs::buffs_of(lists, 40, 27, T0);
  buffs::buffs_of(lists, 40, 28, T0);
  std::vector<IconTag> tags;
  paint::RecordingPainter painter;
  paint_summon_bars(painter, {0, 28, 800, 566}, std::vector{known, unknown}, lists, T0 + 1s, tags);
  ASSERT_EQ(tags.size(), 2u);  // the second bar's id is not known: no icons
  EXPECT_EQ(tags[1], (IconTag{{682, 469, 702, 489}, 40, 1}));
  const auto texts = painter.all<paint::shape::Text>();
  EXPECT_EQ(texts[0].text, "炎狼 80%");
}

// In a life bar the third value is the summon's id, the fourth picks a name when the summon is out
// of view, and the last is its percentage. A monster without a life bar counts as a player's
// summon only when the owner's name matches and it is marked as coming from summons.
TEST(SummonBars, SummonsOfAPlayerByLifeBarOrOwner) {
  ovrid_client::client::ClientState snapshot;
  snapshot.life_bars = {{10, 10, 40, 0, 100}};
  ovrid_client::world::Monster wolf;
  wolf.id = 41;
  wolf.from_summons = true;
  wolf.owner = "乙";
  ovrid_client::world::Monster wild = wolf;
  wild.id = 42;
  wild.from_summons = false;
  snapshot.monsters = {wolf, wild};
  EXPECT_TRUE(is_summon_of(snapshot, "甲", 40));  // our own, whoever asks
  EXPECT_TRUE(is_summon_of(snapshot, "乙", 41));
  EXPECT_FALSE(is_summon_of(snapshot, "甲", 41));
  EXPECT_FALSE(is_summon_of(snapshot, "乙", 42));
  const std::vector<SummonBarEntry> entries = summon_entries(snapshot);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "召唤兽");  // not in view
  EXPECT_EQ(entries[0].id, 40);
  // The life bar itself supplies the id, so the entry is known although no monster 40 is in view.
  EXPECT_EQ(entries[0].known, 1);
  snapshot.life_bars = {{10, 10, 40, 26, 100}};  // a goblin's bar, the goblin out of view
  EXPECT_EQ(summon_entries(snapshot)[0].name, "小哥布林");
}

// Without a life bar the entry falls back to the lone percentage. It takes name and id from a
// summon in view that belongs to the own character, or else a general name with no known id.
TEST(SummonBars, ASummonKnownOnlyByItsPercentageGetsOneBar) {
  ovrid_client::client::ClientState snapshot;
  ovrid_client::client::OwnCharacter own;
  own.name = "甲";
  snapshot.own_character = own;
  EXPECT_TRUE(summon_entries(snapshot).empty()) << "no percentage, no summon";

  snapshot.percentage = 64;
  EXPECT_EQ(summon_entries(snapshot), (std::vector<SummonBarEntry>{{.name = "召唤兽", .percent = 64}}));

  ovrid_client::world::Monster others;
  others.id = 50;
  others.name = "石巨人";
  others.owner = "乙";
  others.from_summons = true;
  // Three monsters, of which one qualifies: the first has another owner, the second has the right
  // owner but is not from summons. The match stands last, so taking the first monster would fail.
  ovrid_client::world::Monster pet = others;
  pet.id = 51;
  pet.owner = "甲";
  pet.from_summons = false;
  ovrid_client::world::Monster ours = others;
  ours.id = 52;
  ours.name = "小哥布林";
  ours.owner = "甲";
  snapshot.monsters = {others, pet, ours};
  EXPECT_EQ(summon_entries(snapshot),
            (std::vector<SummonBarEntry>{{.name = "小哥布林", .known = 1, .id = 52, .percent = 64}}));

  // The percentage of 64 is still set. The life bar's 30 must replace it, and the two sources must
  // not give two bars for one summon.
  snapshot.life_bars = {{10, 10, 52, 26, 30}};  // a life bar is the better record
  ASSERT_EQ(summon_entries(snapshot).size(), 1u);
  EXPECT_EQ(summon_entries(snapshot)[0].percent, 30);
}

}  // namespace
}  // namespace ovrid_gui::world::overlays
