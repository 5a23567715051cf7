/*
 * Checks two small parts of input handling: which key events are dropped before they are used, and
 * when and how the program's own mouse pointer is drawn. The key tests build SDL events by hand
 * and the pointer tests call plain functions, so no window is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/key_filter.hpp"
#include "app/pointer.hpp"

namespace ovrid_gui::app {
namespace {

// Zeroed first, so fields that a test doesn't set have a defined value.
SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  return event;
}

SDL_Event text(const char* typed) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Cuts a text longer than SDL's fixed buffer and still ends it with a zero.
  SDL_strlcpy(event.text.text, typed, sizeof event.text.text);
  return event;
}

// Tab goes both when pressed and when released, while the typed text between the two stays: six
// events become four.
TEST(KeyFilter, RemovesTabPressesAndReleasesKeepingTheOrderOfTheRest) {
  std::vector<SDL_Event> events{key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_TAB), text("a"),
                                key(SDL_KEYUP, SDLK_TAB), key(SDL_KEYUP, SDLK_a),     key(SDL_KEYDOWN, SDLK_RETURN)};
  remove_tab_keys(events);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].key.keysym.sym, SDLK_a);
  EXPECT_EQ(events[1].type, SDL_TEXTINPUT);
  EXPECT_EQ(events[2].type, SDL_KEYUP);
  EXPECT_EQ(events[3].key.keysym.sym, SDLK_RETURN);
}

TEST(KeyFilter, AppliesOnlyWithASessionAndNoChatFieldFocused) {
  EXPECT_TRUE(filters_tab(true, false));
  EXPECT_FALSE(filters_tab(true, true));
  EXPECT_FALSE(filters_tab(false, false));
  EXPECT_FALSE(filters_tab(false, true));
}

TEST(Pointer, OursShowsOnlyForTheDefaultShapeAtAKnownPosition) {
  EXPECT_TRUE(own_pointer_shows(true, true));
  EXPECT_FALSE(own_pointer_shows(false, true));  // a text cursor or a resize arrow was asked for
  EXPECT_FALSE(own_pointer_shows(true, false));
}

TEST(Pointer, PicturesAreElevenByElevenCellsOfPaletteLettersWithTheHotSpotInside) {
  for (const vocab::PointerShape shape : {vocab::PointerShape::Arrow, vocab::PointerShape::Grabbing, vocab::PointerShape::Crosshair}) {
    const PointerLook look = pointer_look(shape);
    ASSERT_EQ(look.picture.size(), 11u);
    for (std::string_view row : look.picture) {
      ASSERT_EQ(row.size(), 11u);
      // The dot is allowed separately because it need not have a palette slot; a negative slot
      // means an unknown letter.
      for (char cell : row) EXPECT_TRUE(cell == '.' || arts::palette_slot(cell) >= 0) << row;
    }
    // The hot spot is measured in the scaled size, not in cells, and the far edge is already
    // outside.
    const float side = 11 * pointer_cell;
    EXPECT_TRUE(look.hot_spot.x >= 0 && look.hot_spot.x < side && look.hot_spot.y >= 0 && look.hot_spot.y < side);
  }
  // Compares addresses, not contents: the two shapes must not share one picture.
  EXPECT_NE(pointer_look(vocab::PointerShape::Arrow).picture.data(), pointer_look(vocab::PointerShape::Grabbing).picture.data());
}

}  // namespace
}  // namespace ovrid_gui::app
