/*
 * Checks how one frame's key presses are kept and handed out, and where the row builders put their
 * rectangles. Presses go into a FrameInput either directly or from SDL events. pressed_this_frame
 * only looks, while the chat, Enter and Escape queries remove what they match, so the order of the
 * calls decides what a later one sees. The rectangle test shares no state with the key tests and
 * compares fixed coordinates.
 */
#include <gtest/gtest.h>

#include "input/frame_input.hpp"
#include "input/row_rects.hpp"

namespace ovrid_gui::input {
namespace {

KeyPress press(SDL_Keycode key, std::uint8_t mods = NO_MODIFIER) { return {key, false, mods}; }
KeyPress repeat(SDL_Keycode key) { return {key, true, NO_MODIFIER}; }

TEST(FrameInput, ConsumingQueriesTakeEveryMatchAndLeaveTheRest) {
  FrameInput keys({press(SDLK_UP), press(SDLK_a), press(SDLK_UP), press(SDLK_RETURN, CTRL)});
  EXPECT_EQ(keys.chat_history_keys(), std::make_pair(true, false));
  EXPECT_EQ(keys.chat_history_keys(), std::make_pair(false, false));
  // Enter with Ctrl is not the plain Enter: it stays for whoever wants it.
  EXPECT_FALSE(keys.enter_pressed());
  EXPECT_TRUE(keys.pressed_this_frame(SDLK_RETURN));
  // Both Up presses went with the first chat_history_keys call, though it reports them as one
  // true, so of four presses the a and the Ctrl+Enter remain, in their old order.
  ASSERT_EQ(keys.presses().size(), 2u);
  EXPECT_EQ(keys.presses()[0].key, SDLK_a);
}

TEST(FrameInput, ATakenPressIsGoneForLaterLooks) {
  FrameInput keys({press(SDLK_ESCAPE)});
  EXPECT_TRUE(keys.pressed_this_frame(SDLK_ESCAPE));
  EXPECT_TRUE(keys.escape_pressed());
  EXPECT_FALSE(keys.pressed_this_frame(SDLK_ESCAPE));
  EXPECT_FALSE(keys.escape_pressed());
}

TEST(FrameInput, MatchesByModifiersAndIgnoresRepeats) {
  struct Case {
    KeyPress key;
    bool tab;
    bool enter;
  };
  const Case cases[] = {
      {press(SDLK_TAB), true, false},          {press(SDLK_TAB, SHIFT), true, false},
      {press(SDLK_TAB, CTRL), false, false},   {press(SDLK_TAB, SHIFT | ALT), false, false},
      {press(SDLK_RETURN), false, true},       {press(SDLK_KP_ENTER), false, true},
      {press(SDLK_RETURN, COMMAND), false, false}, {repeat(SDLK_RETURN), false, false},
      {repeat(SDLK_TAB), false, false},
  };
  for (const Case& c : cases) {
    // Each query gets its own FrameInput, since a match removes the press and would hide it from
    // the other query.
    FrameInput tab_keys({c.key});
    FrameInput enter_keys({c.key});
    EXPECT_EQ(tab_keys.chat_tab_pressed(), c.tab) << c.key.key << " mods " << int{c.key.modifiers};
    EXPECT_EQ(enter_keys.enter_pressed(), c.enter) << c.key.key << " mods " << int{c.key.modifiers};
  }
}

TEST(FrameInput, TakesKeyDownEventsWithTheirModifiersAndNotTheLockKeys) {
  std::vector<SDL_Event> events(3);
  events[0].type = SDL_KEYDOWN;
  events[0].key.keysym.sym = SDLK_RETURN;
  events[0].key.keysym.mod = KMOD_NUM | KMOD_CAPS;
  events[0].key.repeat = 0;
  events[1].type = SDL_KEYUP;
  events[1].key.keysym.sym = SDLK_ESCAPE;
  events[2].type = SDL_KEYDOWN;
  events[2].key.keysym.sym = SDLK_TAB;
  events[2].key.keysym.mod = KMOD_LSHIFT;
  events[2].key.repeat = 1;
  const FrameInput keys = FrameInput::from_events(events);
  // The key-up of Escape yields no press, so three events give two.
  ASSERT_EQ(keys.presses().size(), 2u);
  EXPECT_EQ(keys.presses()[0], (KeyPress{SDLK_RETURN, false, NO_MODIFIER}));
  EXPECT_EQ(keys.presses()[1], (KeyPress{SDLK_TAB, true, SHIFT}));
}

TEST(RowRects, BuildersPlaceEachIndexAndGiveNothingForNoCount) {
  EXPECT_TRUE(party_column(800, 0, 0).empty());
  EXPECT_TRUE(right_aligned_squares(800, 0, 0).empty());
  EXPECT_EQ(party_column(800, 10, 2)[1], (Rect{660, 52, 792, 82}));
  // Squares are 30 wide with 4 between them, and the last one ends at the given 500: its left is
  // 470, and the first is 2 * 34 further left, at 402.
  const auto squares = right_aligned_squares(500, 8, 3);
  EXPECT_EQ(squares[0], (Rect{402, 8, 432, 38}));
  EXPECT_EQ(squares[2], (Rect{470, 8, 500, 38}));
  EXPECT_EQ(menu_rows(10, 20, 0, 2)[2], (Rect{10, 64, 114, 86}));
  EXPECT_EQ(menu_rows(10, 20, 1, 1)[0], (Rect{10, 42, 114, 64}));
  const auto stacked = rows_stacked_upward({0, 100, 50, 130}, 2);
  EXPECT_FLOAT_EQ(stacked[1].top, 100 - (30 + 36.666667F));
  EXPECT_EQ(icons_above_row(100, 200, 2)[1].left, 124);
}

}  // namespace
}  // namespace ovrid_gui::input
