/*
 * Drives the program's text fields from outside, with screenshots as the only evidence of what the
 * program has done. A shot is searched for boxes of bluish fill, and the lighter pixels inside a
 * box are its ink, meaning text or caret. Typing compares the ink before and after each key, so a
 * field's box has to be found, and its caret seen, before text goes into it. The login runs those
 * steps in order: window focus, both boxes, account, Tab, password, Enter. Each wait polls fresh
 * shots until the hang limit.
 */
#include "kit/x11/text_fields.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>

#include "kit/wait_until.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

namespace x11_fields {
namespace {

using ovrid_gui::test::hang_limit;
using ovrid_gui::test::wait_until;

// No bounds check: x and y must lie inside the shot. In a shot 100 pixels wide, (5, 2) starts at
// byte (200 + 5) * 3 = 615.
const unsigned char* at(const Shot& shot, int x, int y) {
  return &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
}
// A field's fill, translucent over a moving backdrop, varies by a few steps along it.
bool close(const unsigned char* a, const unsigned char* b) {
  return std::abs(a[0] - b[0]) <= 8 && std::abs(a[1] - b[1]) <= 8 && std::abs(a[2] - b[2]) <= 8;
}
// The fills of the toolkit's fields over the program's dark panels.
bool bluish(const unsigned char* c) { return c[2] >= 60 && c[2] >= c[0] + 30 && c[2] >= c[1] + 15; }

// Which pixels inside the field, one in from its edges, are text or caret: much lighter than its fill.
std::vector<bool> ink(const Shot& shot, const Field& field) {
  // The top left corner lies in the padding, so it gives the fill even when the field holds text.
  const unsigned char* fill = at(shot, field.left, field.top);
  const int fill_light = std::max({fill[0], fill[1], fill[2]});
  std::vector<bool> mask;
  for (int y = field.top + 1; y < field.bottom - 1; ++y) {
    for (int x = field.left + 1; x < field.right - 1; ++x) {
      const unsigned char* c = at(shot, x, y);
      // Lightness is the largest channel: over a fill of (30, 40, 80) a pixel counts from 121 up.
      // The mask goes row by row, so two masks of one field compare pixel for pixel.
      mask.push_back(std::max({c[0], c[1], c[2]}) > fill_light + 40);
    }
  }
  return mask;
}

// A box comes from an earlier shot, and the window may be smaller in this one; reading the box
// then would run past the pixels.
bool fits(const Shot& shot, const Field& field) {
  return field.right <= shot.width && field.bottom <= shot.height;
}

}  // namespace

std::optional<Shot> shoot(Display* display, Window window) {
  Shot shot;
  auto rgb = x11_window::capture(display, window, shot.width, shot.height);
  if (!rgb) return std::nullopt;
  shot.rgb = std::move(*rgb);
  return shot;
}

// A field starts on a row with a run of its fill at its full width (its top padding holds no text)
// and goes down while both its edge columns keep the fill.
std::vector<Field> find_fields(const Shot& shot, int least_width) {
  std::vector<Field> fields;
  for (int y = 0; y < shot.height; ++y) {
    std::optional<Field> found;
    // Each run is compared with its first pixel, not its neighbour, so a slow gradient cannot
    // stretch it without end. The first run that is wide enough ends the search, so a row yields
    // one field at most.
    for (int x = 0; x < shot.width && !found;) {
      int end = x + 1;
      while (end < shot.width && close(at(shot, end, y), at(shot, x, y))) ++end;
      if (bluish(at(shot, x, y)) && end - x >= least_width) found = Field{x, y, end, y + 1};
      x = end;
    }
    if (!found) continue;
    const unsigned char* fill = at(shot, found->left, y);
    // The edge columns are sampled one pixel in, at left + 1 and right - 2, against the fill of
    // the first row.
    while (found->bottom < shot.height && close(at(shot, found->left + 1, found->bottom), fill) &&
           close(at(shot, found->right - 2, found->bottom), fill)) {
      ++found->bottom;
    }
    fields.push_back(*found);
    // With the loop's own step, a field with bottom 30 has the search resume at row 31.
    y = found->bottom;
  }
  return fields;
}

bool has_ink(const Shot& shot, const Field& field) {
  if (!fits(shot, field)) return false;
  const std::vector<bool> mask = ink(shot, field);
  return std::ranges::find(mask, true) != mask.end();
}

// The field must still be empty, since text counts as ink just as the caret does.
bool wait_caret(Display* display, Window window, const Field& field) {
  return wait_until(
      [&] {
        const auto shot = shoot(display, window);
        if (shot && has_ink(*shot, field)) return true;
        x11_window::ask_to_repaint(display, window);
        return false;
      },
      hang_limit, x11_window::look_again);
}

bool type_into(Display* display, Window window, const Field& field, const std::string& text) {
  for (const char c : text) {
    const auto before = shoot(display, window);
    if (!before || !fits(*before, field)) return false;
    // Taken anew for each character, so a key is judged against the field as it stood just before
    // it.
    const std::vector<bool> was = ink(*before, field);
    x11_input::send_character(display, window, c);
    const bool shown = wait_until(
        [&] {
          const auto now = shoot(display, window);
          return now && fits(*now, field) && ink(*now, field) != was;
        },
        hang_limit, x11_window::look_again);
    if (!shown) return false;
  }
  return true;
}

bool fill_the_field(Display* display, Window window, const std::string& text) {
  std::optional<Field> field;
  const bool found = wait_until(
      [&] {
        const auto shot = shoot(display, window);
        const std::vector<Field> fields = shot ? find_fields(*shot) : std::vector<Field>{};
        // Two or more fields, or none, keep the wait going; the box is kept from the first shot
        // that shows exactly one.
        if (fields.size() == 1) field = fields.front();
        return field.has_value();
      },
      hang_limit, x11_window::look_again);
  return found && wait_caret(display, window, *field) && type_into(display, window, *field, text);
}

std::optional<LoginForm> log_in(Display* display, Window window, const std::string& account, const std::string& password) {
  const auto fail = [](const char* why) {
    std::fprintf(stderr, "login form: %s\n", why);
    return std::nullopt;
  };
  if (!x11_window::give_focus(display, window)) return fail("the window never took the keyboard focus");
  // The form has settled once both fields stand at their width; the first holds the focus.
  std::optional<LoginForm> form;
  const bool settled = wait_until(
      [&] {
        const auto shot = shoot(display, window);
        if (!shot) return false;
        const std::vector<Field> fields = find_fields(*shot);
        if (fields.size() != 2) return false;
        // The search goes from the top down, so the upper field is the account. Both boxes are
        // reused for all later steps, so the form must not move meanwhile.
        form = LoginForm{fields[0], fields[1]};
        return true;
      },
      hang_limit, x11_window::look_again);
  if (!settled) return fail("the two fields never stood at their width");
  if (!wait_caret(display, window, form->account)) return fail("the account field never took the focus");
  if (!type_into(display, window, form->account, account)) return fail("the account field did not show a typed key");
  x11_input::send_key(display, window, XK_Tab);
  if (!wait_caret(display, window, form->password)) return fail("the Tab did not move the focus to the password");
  if (!type_into(display, window, form->password, password)) return fail("the password field did not show a typed key");
  // Nothing waits for the effect of Enter: a returned form means only that it was sent, and the
  // caller watches for what follows.
  x11_input::send_key(display, window, XK_Return);
  return form;
}

}  // namespace x11_fields
