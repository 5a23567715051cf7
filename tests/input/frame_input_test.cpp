/*
 * Checks the chat, Enter and Escape queries on a FrameInput that holds Key values, and the
 * coordinates of the row builders. from_events turns SDL key-downs into such presses, and free
 * functions then search the list. Those that take a press change the FrameInput passed to them,
 * and what they take is missing from later calls, whereas pressed_this_frame leaves the list as it
 * was.
 */
#include <gtest/gtest.h>

#include "input/frame_input.hpp"
#include "input/row_rects.hpp"

namespace ovrid_gui::input {
namespace {

constexpr Modifiers NONE{};
constexpr Modifiers SHIFT{.shift = true};
constexpr Modifiers CTRL{.ctrl = true};

KeyPress press(Key key, Modifiers mods = NONE) { return {key, false, mods}; }
KeyPress repeat(Key key) { return {key, true, NONE}; }

TEST(FrameInput, ConsumingQueriesTakeEveryMatchAndLeaveTheRest) {
  FrameInput keys({press(Key::ArrowUp), press(Key::Other), press(Key::ArrowUp), press(Key::Enter, CTRL)});
  // Two Ups are reported as one true in the first member and both are taken, so the same call
  // finds none next time.
  EXPECT_EQ(chat_history_keys(keys), std::make_pair(true, false));
  EXPECT_EQ(chat_history_keys(keys), std::make_pair(false, false));
  // Enter with Ctrl is not the plain Enter: it stays for whoever wants it.
  EXPECT_FALSE(enter_pressed(keys));
  EXPECT_TRUE(pressed_this_frame(keys, Key::Enter));
  ASSERT_EQ(keys.presses().size(), 2u);
  EXPECT_EQ(keys.presses()[0].key, Key::Other);
}

TEST(FrameInput, ATakenPressIsGoneForLaterLooks) {
  FrameInput keys({press(Key::Escape)});
  EXPECT_TRUE(pressed_this_frame(keys, Key::Escape));
  EXPECT_TRUE(escape_pressed(keys));
  EXPECT_FALSE(pressed_this_frame(keys, Key::Escape));
  EXPECT_FALSE(escape_pressed(keys));
}

TEST(FrameInput, TabMatchesAloneOrWithShiftOnlyAndNeverARepeat) {
  struct Case {
    KeyPress key;
    bool tab;
  };
  const Case cases[] = {
      {press(Key::Tab), true},           {press(Key::Tab, SHIFT), true}, {press(Key::Tab, CTRL), false},
      {press(Key::Tab, {.alt = true, .shift = true}), false},          {repeat(Key::Tab), false},
  };
  for (const Case& c : cases) {
    FrameInput keys({c.key});
    EXPECT_EQ(chat_tab_pressed(keys), c.tab) << c.key.modifiers.shift << c.key.modifiers.ctrl << c.key.repeat;
  }
}

TEST(FrameInput, TakesKeyDownEventsWithTheirModifiersAndNotTheLockKeys) {
  std::vector<SDL_Event> events(3);
  events[0].type = SDL_KEYDOWN;
  events[0].key.keysym.sym = SDLK_KP_ENTER;
  events[0].key.keysym.mod = KMOD_NUM | KMOD_CAPS;
  events[0].key.repeat = 0;
  events[1].type = SDL_KEYUP;
  events[1].key.keysym.sym = SDLK_ESCAPE;
  events[2].type = SDL_KEYDOWN;
  events[2].key.keysym.sym = SDLK_TAB;
  events[2].key.keysym.mod = KMOD_LSHIFT;
  events[2].key.repeat = 1;
  FrameInput keys = FrameInput::from_events(events);
  ASSERT_EQ(keys.presses().size(), 2u);
  EXPECT_EQ(keys.presses()[1], (KeyPress{Key::Tab, true, SHIFT}));
  // Comes after the check of index 1, since taking the keypad Enter, which counts as Enter, would
  // move Tab to index 0.
  EXPECT_TRUE(enter_pressed(keys)) << "the lock keys are no modifiers";
}

TEST(RowRects, BuildersPlaceEachIndexAndGiveNothingForNoCount) {
  EXPECT_TRUE(party_column(800, 0, 0).empty());
  EXPECT_TRUE(right_aligned_squares(800, 0, 0).empty());
  EXPECT_EQ(party_column(800, 10, 2)[1], (Rect{660, 52, 792, 82}));
  const auto squares = right_aligned_squares(500, 8, 3);
  EXPECT_EQ(squares[0], (Rect{402, 8, 432, 38}));
  EXPECT_EQ(squares[2], (Rect{470, 8, 500, 38}));
  // Rows are 22 high and the range 0 to 2 includes both ends, so index 2 exists, with its top at
  // 20 + 2 * 22 = 64.
  EXPECT_EQ(menu_rows(10, 20, 0, 2)[2], (Rect{10, 64, 114, 86}));
  EXPECT_EQ(menu_rows(10, 20, 1, 1)[0], (Rect{10, 42, 114, 64}));
  const auto stacked = rows_stacked_upward({0, 100, 50, 130}, 2);
  // The given rectangle is 30 high, and the result is about 33.33, hence the float comparison.
  EXPECT_FLOAT_EQ(stacked[1].top, 100 - (30 + 36.666667F));
  EXPECT_EQ(icons_above_row(100, 200, 2)[1].left, 124);
}

}  // namespace
}  // namespace ovrid_gui::input
