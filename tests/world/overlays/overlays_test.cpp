// Damage numbers, speech bubbles, the banner strip, the log rows, the notices and the minimap
// frame, at chosen instants.

#include <gtest/gtest.h>

#include <chrono>

#include "paint/recording_painter.hpp"
#include "world/overlays/damage_numbers.hpp"
#include "world/overlays/speech_bubbles.hpp"
#include "world/overlays/overlay_picture.hpp"
#include "world/overlays/strip_overlays.hpp"

namespace ovrid_gui::world::overlays {

using view::view_geometry;

namespace {

using namespace std::chrono_literals;
using paint::RecordingPainter;
namespace shape = paint::shape;

const vocab::Instant T0 = vocab::Instant{} + 7000s;
// The camera on tile (100, 50): that tile's centre is the view's centre, (400, 314).
const ViewGeometry VIEW = view_geometry({0, 28, 800, 600}, {100, 50});

TEST(DamageNumbers, RiseEasingOutAndFadeInTheirLastFortyPercent) {
  effects::DamageNumber number{{100, 50}, 77, 0, 0, false, T0, 4};
  const struct {
    std::chrono::milliseconds age;
    float rise, fade;
  } cases[] = {{0ms, 0, 1}, {450ms, 21, 1}, {540ms, 28 * 0.84f, 1}, {720ms, 28 * 0.96f, 0.5f}, {2s, 28, 0}};
  for (const auto& c : cases) {
    const DamagePlace place = damage_place(number, T0 + c.age, VIEW);
    EXPECT_FLOAT_EQ(place.at.x, 404) << c.age.count();
    EXPECT_NEAR(place.at.y, 314 - 30 - c.rise, 1e-4) << c.age.count();
    EXPECT_NEAR(place.fade, c.fade, 1e-5) << c.age.count();
  }
}

TEST(DamageNumbers, TextAndColourByKind) {
  const auto look = [](std::uint16_t damage, std::uint8_t kind, std::uint8_t extra, bool ours) {
    return damage_look({{0, 0}, damage, kind, extra, ours, T0, 0});
  };
  EXPECT_EQ(look(0, 3, 0, true), (DamageLook{"miss", paint::argb(0xffb0b0b0)}));
  EXPECT_EQ(look(1234, 0, 0, true), (DamageLook{"1234", paint::argb(0xffff4838)}));
  EXPECT_EQ(look(9, 0, 0, false), (DamageLook{"9", paint::argb(0xffffc830)}));
  EXPECT_EQ(look(9, 5, 0, false).colour, paint::argb(0xff28a038));
  EXPECT_EQ(look(9, 6, 6, false).colour, paint::argb(0xffd04098));
  EXPECT_EQ(look(9, 6, 1, false).colour, paint::argb(0xffffffff));
  EXPECT_EQ(look(9, 200, 0, false).colour, paint::argb(0xffffffff));  // a kind the table lacks
}

TEST(DamageNumbers, PushesStepThroughTheSidewaysOffsets) {
  effects::Overlays overlays;
  for (int i = 0; i < 7; ++i) overlays.push_damage_number({{0, 0}, 1, 0, 0, false, T0});
  std::vector<float> offsets;
  for (const auto& number : overlays.damage_numbers) offsets.push_back(number.dx);
  EXPECT_EQ(offsets, (std::vector<float>{-6, 4, -2, 7, -5, 1, -6}));
}

class Bubbles : public ::testing::Test {
 protected:
  Bubbles() {
    ovrid_client::client::OwnCharacter own;
    own.name = "勇士";
    snapshot.own_character = own;
    snapshot.guild_number = 4;
    snapshot.guild_status = 0;
    snapshot.guild_info[4] = {"龙盟", {}};
    ovrid_client::world::Player player;
    player.id = 9;
    player.name = "路人";
    snapshot.players.push_back(player);
    motions[9].point = {101, 50};
  }
  SpeechContext context(bool names_shown) { return {snapshot, TilePoint{100, 50}, motions, names_shown, VIEW}; }

  ovrid_client::client::ClientState snapshot;
  Motions motions;
};

TEST_F(Bubbles, AnchorsOverTheSpeakersHead) {
  EXPECT_EQ(bubble_anchor("勇士", context(true), 1), (Point{400, 314 - 30 - 15}));  // lifted over the guild plate
  EXPECT_EQ(bubble_anchor("勇士", context(false), 1), (Point{400, 314 - 30 - 2}));  // 13 lower without names
  EXPECT_EQ(bubble_anchor("路人", context(true), 1), (Point{400, 330 - 30 - 2}));
  EXPECT_EQ(bubble_anchor("谁", context(true), 1), std::nullopt);
  motions.clear();
  EXPECT_EQ(bubble_anchor("路人", context(true), 1), std::nullopt);
}

TEST_F(Bubbles, FadeWithTheNewestLineAndEachLineWithItsOwn) {
  const std::vector<effects::SpeechEntry> lines{{"谁", {{"不在", T0}}}, {"路人", {{"第一", T0}, {"第二", T0 + 1s}}}};
  RecordingPainter painter(1, paint::UNBOUNDED, 0.5f);
  paint_speech_bubbles(painter, lines, T0 + 9500ms, context(true));
  const auto fills = painter.all<shape::FilledRect>();
  ASSERT_EQ(fills.size(), 1u);  // the speaker not in view has none
  EXPECT_EQ(fills[0].colour, paint::scaled(paint::argb(0xd8080810), 1.0f));  // the newest line is 8.5 s old
  const auto texts = painter.all<shape::Text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, (paint::Colour{128, 128, 128, 128}));  // 9.5 s: half alpha
  EXPECT_EQ(texts[1].colour, (paint::Colour{255, 255, 255, 255}));
  // two 13-point lines of two 6.5-point characters: 13 + 12 wide, 26 + 8 high, ending 5 above the
  // anchor; the half-point edges snap away from zero
  EXPECT_EQ(fills[0].rect, (paint::Rect{388, 298 - 5 - 34, 413, 298 - 5}));
  EXPECT_EQ(texts[0].at, (Point{394, 263}));
  EXPECT_EQ(texts[1].at, (Point{394, 276}));
  const auto tail = painter.all<shape::FilledPolygon>();
  ASSERT_EQ(tail.size(), 1u);
  EXPECT_EQ(tail[0].points, (std::vector<Point>{{395, 292}, {405, 292}, {400, 298}}));

  painter.clear();
  paint_speech_bubbles(painter, lines, T0 + 10500ms, context(true));
  EXPECT_EQ(painter.all<shape::FilledRect>()[0].colour, paint::scaled(paint::argb(0xd8080810), 0.5f));
}

TEST(SpeechLines, OneEntryASpeakerWithItsNewestFourLines) {
  effects::Overlays overlays;
  // Seventeen speakers, four lines each, within the ten seconds: every line stays.
  for (int round = 0; round < 4; ++round) {
    for (int who = 0; who < 17; ++who) {
      overlays.add_speech_line("甲" + std::to_string(who), std::to_string(round), T0 + std::chrono::seconds(round));
    }
  }
  ASSERT_EQ(overlays.speech_lines.size(), 17u);
  for (const effects::SpeechEntry& entry : overlays.speech_lines) ASSERT_EQ(entry.lines.size(), 4u) << entry.speaker;

  // A fifth line pushes out the first and puts its speaker last; a blank line moves nobody.
  overlays.add_speech_line("甲0", "4", T0 + 5s);
  overlays.add_speech_line("甲1", "\u3000 ", T0 + 5s);
  const effects::SpeechEntry& last = overlays.speech_lines.back();
  EXPECT_EQ(last.speaker, "甲0");
  EXPECT_EQ(last.lines.front().text, "1");
  EXPECT_EQ(last.lines.back(), (effects::SpeechLine{"4", T0 + 5s}));
  EXPECT_EQ(overlays.speech_lines.front().speaker, "甲1");

  // Speakers beyond the cap push out the one who spoke least recently.
  for (std::size_t who = 17; who < effects::Overlays::SPEAKER_CAP; ++who) overlays.add_speech_line("乙" + std::to_string(who), "x", T0 + 6s);
  overlays.add_speech_line("丙", "x", T0 + 6s);
  EXPECT_EQ(overlays.speech_lines.size(), effects::Overlays::SPEAKER_CAP);
  EXPECT_EQ(overlays.speech_lines.front().speaker, "甲2");
}

TEST_F(Bubbles, TheLatestSpeakerLiesOnTop) {
  motions[9].point = {100, 50};  // both speakers on one tile: their bubbles overlap
  effects::Overlays overlays;
  overlays.add_speech_line("路人", "先", T0);
  overlays.add_speech_line("勇士", "后", T0);
  RecordingPainter painter;
  paint_speech_bubbles(painter, overlays.speech_lines, T0, context(false));
  ASSERT_EQ(painter.all<shape::Text>().size(), 2u);
  EXPECT_EQ(painter.all<shape::Text>().back().text, "后");

  overlays.add_speech_line("路人", "又", T0 + 1s);
  painter.clear();
  paint_speech_bubbles(painter, overlays.speech_lines, T0 + 1s, context(false));
  EXPECT_EQ(painter.all<shape::Text>().back().text, "又") << "the one who spoke again is painted last";
}

TEST(BannerStrip, ScrollsAtFivePointsPerSpeedAndPopsOnceOut) {
  effects::Overlays overlays;
  overlays.push_announcement({"甲甲甲甲", 0xff00ffff, 20});  // 4 × 7 = 28 points wide at 14 points
  overlays.push_announcement({"乙", 0xffffffff, 20});
  const paint::Rect strip = banner_strip({0, 28, 800, 566}, 676);
  EXPECT_EQ(strip, (paint::Rect{0, 546, 654, 566}));
  RecordingPainter painter;
  paint_banner(overlays, painter, T0, strip);  // the first frame starts it
  EXPECT_EQ(overlays.banner_started, T0);
  painter.clear();
  paint_banner(overlays, painter, T0 + 1s, strip);
  ASSERT_EQ(painter.all<shape::Text>().size(), 1u);
  EXPECT_EQ(painter.all<shape::Text>()[0].at, (Point{554, 549}));  // 100 points in a second
  EXPECT_EQ(painter.all<shape::FilledRect>()[0].rect, strip);
  EXPECT_EQ(painter.recorded().back().clip, strip);
  // 654 + 28 points of travel take 6.82 s; the frame after, the text has left and nothing is drawn
  painter.clear();
  paint_banner(overlays, painter, T0 + 6810ms, strip);
  EXPECT_EQ(overlays.banners.size(), 2u);
  painter.clear();
  paint_banner(overlays, painter, T0 + 6830ms, strip);
  EXPECT_TRUE(painter.recorded().empty());
  ASSERT_EQ(overlays.banners.size(), 1u);
  EXPECT_FALSE(overlays.banner_started);
  paint_banner(overlays, painter, T0 + 7s, strip);  // the next starts on its own first frame
  EXPECT_EQ(overlays.banner_started, T0 + 7s);
}

TEST(MessageLog, TheNewestLineShowsWhateverItsRowsAndOldLinesStop) {
  feedback::MessageLog log;
  log.push("一二三", 0xff0000ff);
  log.push(std::string(9 * 3, 'a'), 0xffffffff);  // nine rows of three at a 20-point wrap
  const vocab::Instant pushed = log[1].time;
  RecordingPainter painter(1, paint::UNBOUNDED, 0.5f);
  const paint::Rect rect{0, 28, 36, 566};  // wrap 20: three 6.5-point characters a row
  std::vector<LogRow> rows = log_rows(painter, log, rect, 7, pushed);
  ASSERT_EQ(rows.size(), 9u);  // the first line alone, over the budget of 7
  for (const LogRow& row : rows) EXPECT_EQ(row.line, 1u);
  EXPECT_EQ(rows.front().at, (Point{8, 566 - 8 - 5 - 9 * 13}));
  EXPECT_EQ(rows.back().at.y + rows.back().size.height, 566 - 8 - 5);

  rows = log_rows(painter, log, rect, 20, pushed);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back().line, 0u);
  EXPECT_EQ(rows.back().at.y, 566 - 8 - 5 - 9 * 13 - 5 - 13);

  const vocab::Instant first = log[0].time;
  EXPECT_EQ(log_rows(painter, log, rect, 20, first + 599s).size(), 10u);     // 599 s old: still shown
  EXPECT_EQ(log_rows(painter, log, rect, 20, pushed + 600s).size(), 0u);     // the walk stops at once
  EXPECT_EQ(log_rows(painter, log, {0, 0, 4, 100}, 7, pushed).front().text, "a");  // wrap at least 1
}

TEST(Notices, SlideInAndFadeOut) {
  const std::vector<effects::TimedNotice> notices{{"旧", T0}, {"中", T0 + 24s}, {"新", T0 + 28900ms}};
  const std::vector<NoticePlace> places = notice_places(notices, T0 + 29s, {400, 538});
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].text, "新");
  EXPECT_FLOAT_EQ(places[0].at.y, 538 + 12);  // 0.1 s old: 12 points below its slot
  EXPECT_FLOAT_EQ(places[0].fade, 0.4f);
  EXPECT_FLOAT_EQ(places[1].at.y, 538 - 20 + 12);
  EXPECT_FLOAT_EQ(places[1].fade, 1);
  EXPECT_FLOAT_EQ(places[2].fade, 0.5f);  // 29 s old
  EXPECT_TRUE(notice_places({}, T0, {0, 0}).empty());
}

TEST(Minimap, FrameMarkerAndSquare) {
  const MinimapGeometry g = minimap_geometry({0, 28}, {0, 28, 640, 600}, {100.5f, 50.5f}, 1);
  EXPECT_EQ(g.square, (paint::Rect{8, 36, 136, 164}));
  EXPECT_EQ(g.view_frame.width(), 20);  // a 640-point view
  EXPECT_EQ(g.own, (Point{8 + 25.25f, 36 + 50.25f}));
  RecordingPainter painter;
  paint_minimap(painter, {0, 28}, {0, 28, 640, 600}, {100.5f, 50.5f}, std::nullopt);
  EXPECT_TRUE(painter.all<shape::Image>().empty());
  EXPECT_EQ(painter.all<shape::StrokedRect>().size(), 2u);
}

}  // namespace
}  // namespace ovrid_gui::world::overlays

namespace ovrid_gui::world::overlays {
namespace {

TEST(OverlayPicture, PlacedByItsFirstRowAndOffset) {
  constexpr std::string_view ROWS[] = {"..oo..", ".oooo"};
  const OverlayPicture wings{ROWS, arts::palette_of(0xFFFFFFFF, 0, 0, 0, 0, 0), 3};
  EXPECT_EQ(overlay_picture_origin({100, 40}, wings), (paint::Point{104, 46}));
  EXPECT_EQ(overlay_picture_origin({100, 40}, OverlayPicture{{}, {}, 0}), (paint::Point{110, 40}));
  paint::RecordingPainter painter;
  paint_overlay_picture(painter, {100, 40}, wings, false);
  const auto cells = painter.all<paint::shape::FilledRect>();
  ASSERT_FALSE(cells.empty());
  // The first run of coloured cells: two cells of two points.
  EXPECT_EQ(cells.front().rect, (paint::Rect{108, 46, 112, 48}));
}

}  // namespace
}  // namespace ovrid_gui::world::overlays
