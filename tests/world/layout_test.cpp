// The world screen's rectangles as functions of the window size and the open windows.

#include <gtest/gtest.h>

#include "world/layout.hpp"

namespace ovrid_gui::world {
namespace {

// With bars of 28 and 34 points, this height leaves 600 - 62 = 538 points for the panels, exactly
// the height of the social panel.
constexpr Rect SMALL{0, 0, 800, 600};
// Leaves 1080 - 62 = 1018 points for the panels, so here they keep their natural height.
constexpr Rect LARGE{0, 0, 1920, 1080};

// The character window stands for the social column here; the party window opens the same column
// in another case.
WindowFlags social_and_inventory() {
  WindowFlags flags;
  flags.character = true;
  flags.inventory = true;
  return flags;
}

// One set of open windows with the expected columns and view. A PanelRect left as {} means a
// closed column, and the rects that follow directly from the view or the screen are worked out in
// the loop and not listed.
struct LayoutCase {
  const char* name;
  Rect screen;
  WindowFlags flags;
  PanelRect social, inventory, npc_window;
  Rect view;
};

// Columns are 240 wide and stack leftwards in the order social, inventory, NPC window or trade,
// with closed ones leaving no gap. Open panels share the height of the tallest: trade alone is 412
// high, but beside the inventory both are 536.
TEST(PanelLayout, ColumnsStackFromTheRightAndTheViewTakesTheRest) {
  // On the small screen the three columns reach down to x = 80, left of the move list's right edge
  // at 240. The view's right edge is then held at 240, which leaves a width of zero and not a
  // negative one.
  WindowFlags all = social_and_inventory();
  all.npc_kind = 3;
  all.move_list = true;
  WindowFlags trade;
  trade.trade = true;
  WindowFlags trade_inventory = trade;
  trade_inventory.inventory = true;
  WindowFlags npc_large;
  npc_large.npc_kind = 5;
  npc_large.party = true;
  const LayoutCase cases[] = {
      {"nothing open, small", SMALL, {}, {}, {}, {}, {0, 28, 800, 600}},
      {"nothing open, large", LARGE, {}, {}, {}, {}, {0, 28, 1920, 1080}},
      // room 538 leaves no 32 points of slack, so the panels take all of it
      {"social and inventory, small", SMALL, social_and_inventory(), {true, {560, 28, 800, 566}},
       {true, {320, 28, 560, 566}}, {}, {0, 28, 320, 600}},
      {"social and inventory, large", LARGE, social_and_inventory(), {true, {1680, 28, 1920, 566}},
       {true, {1440, 28, 1680, 566}}, {}, {0, 28, 1440, 1080}},
      // every column and the move list: the view's right edge stops at its left edge
      {"everything, small", SMALL, all, {true, {560, 28, 800, 566}}, {true, {320, 28, 560, 566}},
       {true, {80, 28, 320, 566}}, {240, 28, 240, 600}},
      {"everything, large", LARGE, all, {true, {1680, 28, 1920, 566}}, {true, {1440, 28, 1680, 566}},
       {true, {1200, 28, 1440, 566}}, {240, 28, 1200, 1080}},
      {"trade alone sits at the edge", LARGE, trade, {}, {}, {true, {1680, 28, 1920, 440}}, {0, 28, 1680, 1080}},
      {"trade left of the inventory", LARGE, trade_inventory, {}, {true, {1680, 28, 1920, 564}},
       {true, {1440, 28, 1680, 564}}, {0, 28, 1440, 1080}},
      {"NPC window left of the social column", LARGE, npc_large, {true, {1680, 28, 1920, 566}}, {},
       {true, {1440, 28, 1680, 566}}, {0, 28, 1440, 1080}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenLayout layout = panel_layout(c.flags.packed(), c.screen);
    EXPECT_EQ(layout.character.open || layout.party.open, c.social.open);
    if (c.social.open) {
      EXPECT_EQ(layout.character.rect, c.social.rect);
      // The windows of the social column share one rect, so the friends rect is right even while
      // only the character or party window is open.
      EXPECT_EQ(layout.friends.rect, c.social.rect);
    }
    EXPECT_EQ(layout.inventory, c.inventory);
    EXPECT_EQ(layout.npc_window, c.npc_window);
    EXPECT_EQ(layout.view, c.view);
    // The overlay is the view without the bottom bar's 34 points.
    EXPECT_EQ(layout.overlay, (Rect{c.view.left, 28, c.view.right, c.screen.bottom - 34}));
    // Unlike the view, the clip runs on to the right edge of the screen, so it takes in the panels
    // as well.
    EXPECT_EQ(layout.clip, (Rect{c.view.left, 28, c.screen.right, c.screen.bottom}));
    EXPECT_EQ(layout.top_bar, (Rect{0, 0, c.screen.right, 28}));
    EXPECT_EQ(layout.bottom_bar, (Rect{0, c.screen.bottom - 34, c.screen.right, c.screen.bottom}));
    EXPECT_EQ(layout.below_top_bar, (Rect{0, 28, c.screen.right, c.screen.bottom}));
    // The rect is filled in whether or not the list is open; only the open flag changes.
    EXPECT_EQ(layout.move_list, (PanelRect{c.flags.move_list, {0, 28, 240, c.screen.bottom}}));
  }
}

TEST(PanelLayout, PanelHeightTakesTheRoomOnlyWhenLessThan32PointsWouldBeLeft) {
  WindowFlags flags = social_and_inventory();
  flags.npc_kind = 3;
  // The room is the height less 62. At 631 it is 569, which leaves 31 points beside the 538 panel,
  // so the panels stretch to 597. At 632 the 32 points left are enough and they stay at 538. At
  // 560 the room is only 498 and the panels shrink to it.
  const struct {
    float screen_height;
    float panel_bottom;
  } cases[] = {{720, 28 + 538}, {600, 28 + 538}, {631, 631 - 34}, {632, 28 + 538}, {560, 560 - 34}};
  for (const auto& c : cases) {
    const ScreenLayout layout = panel_layout(flags.packed(), {0, 0, 1280, c.screen_height});
    EXPECT_EQ(layout.character.rect.bottom, c.panel_bottom) << c.screen_height;
    EXPECT_EQ(layout.npc_window.rect.bottom, c.panel_bottom) << c.screen_height;
  }
  // 1280 × 720, social and inventory: A = 658, the height is the social panel's
  const ScreenLayout wide = panel_layout(social_and_inventory().packed(), {0, 0, 1280, 720});
  EXPECT_EQ(wide.character.rect, (Rect{1040, 28, 1280, 566}));
  EXPECT_EQ(wide.inventory.rect, (Rect{800, 28, 1040, 566}));
  EXPECT_EQ(wide.view, (Rect{0, 28, 800, 720}));
}

// The NPC window is the only one open and the screen is large, so neither a taller neighbour nor
// the room changes the height. Kinds 7 and 9 come out the same.
TEST(PanelLayout, NpcWindowHeightsByKind) {
  const std::pair<std::uint8_t, float> cases[] = {{3, 528}, {4, 498}, {5, 416}, {6, 474}, {7, 362}, {9, 362}};
  for (const auto& [kind, height] : cases) {
    WindowFlags flags;
    flags.npc_kind = kind;
    EXPECT_EQ(panel_layout(flags.packed(), LARGE).npc_window.rect.height(), height) << int(kind);
  }
}

TEST(PanelLayout, PackedFlagsRoundTrip) {
  WindowFlags flags = social_and_inventory();
  flags.trade = true;
  flags.move_list = true;
  flags.npc_kind = 6;
  // The kind sits in the top byte and each open window sets a byte of its own to 1, four of them
  // here.
  EXPECT_EQ(flags.packed(), 0x0601010100000001ull | (1ull << 40));
  EXPECT_EQ(WindowFlags::unpacked(flags.packed()), flags);
  // With no NPC window the kind's byte is 0xFF, so the packed value of default flags is not zero.
  EXPECT_EQ(WindowFlags{}.packed(), 0xFF00000000000000ull);
}

// In these cases the function gives back its third argument when the view is too narrow and 2 when
// it is not. The arguments 7 and 0 differ from 2, so the two outcomes can't be confused.
TEST(PanelLayout, ViewTooNarrowOnlyCountsWithTheMoveListOpen) {
  WindowFlags flags = social_and_inventory();
  EXPECT_EQ(view_too_narrow(SMALL, flags.packed(), 7), 2);  // view 320 wide, but no move list
  flags.move_list = true;
  EXPECT_EQ(view_too_narrow(SMALL, flags.packed(), 7), 7);  // 80 wide
  EXPECT_EQ(view_too_narrow(LARGE, flags.packed(), 7), 2);
  // No panels are open, so the view spans from the list's edge at 240 to the screen's right edge.
  // The limit lies between 319.4 and 319.5.
  WindowFlags edge;  // 559.5 − 240 = 319.5 is just wide enough
  edge.move_list = true;
  EXPECT_EQ(view_too_narrow({0, 0, 559.5f, 600}, edge.packed(), 0), 2);
  EXPECT_EQ(view_too_narrow({0, 0, 559.4f, 600}, edge.packed(), 0), 0);
}

// The panel takes the screen height less the top bar, held between the two limits: 372 becomes
// 500, 572 stays and 1052 becomes 674. Rows are (height - 94) / 29 and may be a fraction, about
// 16.5 for the middle case.
TEST(MoveListGeometry, HeightStaysBetween500And674) {
  const struct {
    float height;
    float panel_height, rows;
  } cases[] = {{400, 500, 14}, {600, 572, (572.0f - 94) / 29}, {1080, 674, 20}};
  for (const auto& c : cases) {
    const MoveListGeometry g = move_list_geometry({0, 0, 800, c.height});
    EXPECT_EQ(g.panel, (Rect{0, 28, 240, 28 + c.panel_height})) << c.height;
    EXPECT_FLOAT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.list_top, 84);
    EXPECT_EQ(g.bottom_strip, (Rect{8, 28 + c.panel_height - 30, 232, 28 + c.panel_height - 8}));
  }
}

// The rows hang on the overlay's right and bottom or top edges, so opening panels moves them left
// with the view. The quick slots end 12 points from the right and bottom edges: 800 - 12 = 788 and
// 1440 - 12 = 1428.
TEST(StatusRows, PlacesAtBothWindowSizes) {
  const Rect small_overlay = panel_layout(WindowFlags{}.packed(), SMALL).overlay;  // 0, 28, 800, 566
  const Rect large_overlay = panel_layout(social_and_inventory().packed(), LARGE).overlay;  // 0, 28, 1440, 1046
  EXPECT_EQ(quick_slot_rects(small_overlay),
            (std::array<Rect, 3>{Rect{676, 526, 704, 554}, Rect{718, 526, 746, 554}, Rect{760, 526, 788, 554}}));
  EXPECT_EQ(quick_slot_rects(large_overlay)[2], (Rect{1400, 1006, 1428, 1034}));

  EXPECT_EQ(summon_bar_rect(small_overlay, 0), (Rect{658, 502, 792, 518}));
  const Rect second = summon_bar_rect(large_overlay, 1);
  // Bars stack upwards by 52.67 points: 16 for the bar, 32.67 for the icons above the lower one
  // and 4 to spare. The thirds have no exact float value, hence the FLOAT_EQ checks.
  EXPECT_FLOAT_EQ(second.top, 1046 - 64 - 52.666667f);
  EXPECT_FLOAT_EQ(second.bottom - second.top, 16);
  const Rect icon = summon_buff_icon_rect(summon_bar_rect(small_overlay, 0), 2);
  EXPECT_FLOAT_EQ(icon.left, 658 + 48);
  EXPECT_FLOAT_EQ(icon.top, 502 - 32.666667f);
  EXPECT_FLOAT_EQ(icon.bottom, 502 - 12.666667f);
  EXPECT_FLOAT_EQ(icon.width(), 20);

  EXPECT_EQ(party_row_rect(small_overlay, 0), (Rect{660, 36, 792, 66}));
  // Rows are 30 high and step by 34, so row 4 starts at 36 + 4 * 34 = 172.
  EXPECT_EQ(party_row_rect(large_overlay, 4), (Rect{1300, 172, 1432, 202}));

  // the last icon ends 8 points left of the party rows, earlier ones step 34 points left
  EXPECT_EQ(own_buff_icon_rects(small_overlay, 2, 3),
            (std::vector<Rect>{{554, 36, 584, 66}, {588, 36, 618, 66}, {622, 36, 652, 66}}));
  // Without party rows the icons move out to the rows' own right edge, 1440 - 8 = 1432.
  EXPECT_EQ(own_buff_icon_rects(large_overlay, 0, 1), (std::vector<Rect>{{1402, 36, 1432, 66}}));
  EXPECT_TRUE(own_buff_icon_rects(large_overlay, 0, 0).empty());
}

// Codes divisible by 32 give tier 1 and only 30, 62, 78 and 120 give tier 3; the rest of the table
// falls back to 2, as 31, 161 and 255 do. The third tier has no fixed distance from its base: 62
// is 32 + 30, but 78 is 64 + 14. A code can't be sorted by its remainder alone.
TEST(ClassTier, CodesOfEachFamilyAndTheFallback) {
  const std::pair<int, int> cases[] = {{0, 1},  {16, 2},  {30, 3},  {31, 2},  {32, 1},  {48, 2},  {62, 3},
                                       {64, 1}, {80, 2},  {78, 3},  {96, 1},  {100, 2}, {120, 3}, {112, 2},
                                       {128, 1}, {144, 2}, {160, 1}, {161, 2}, {255, 2}, {224, 1}};
  for (const auto& [code, tier] : cases) EXPECT_EQ(class_tier(static_cast<std::uint8_t>(code)), tier) << code;
}

}  // namespace
}  // namespace ovrid_gui::world
