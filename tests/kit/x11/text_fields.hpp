#pragma once
// The program's text fields as the X11 test probes see them: found by their fill, typed into one
// key at a time, each key waited for until the field shows it, and the login form filled and sent
// that way. The toolkit drops the text of the frame in which a field takes the focus, so a probe
// types into a field only once it shows its caret.

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace x11_fields {

// A field's box in the window's pixels, right and bottom excluded.
struct Field {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The window's pixels as RGB rows.
struct Shot {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
};
[[nodiscard]] std::optional<Shot> shoot(Display* display, Window window);

// The text fields, top to bottom: boxes of one bluish fill at least `least_width` pixels wide
// (wider than a button). A field is found whole while it holds no text.
[[nodiscard]] std::vector<Field> find_fields(const Shot& shot, int least_width = 180);
// Whether anything is drawn in the field: in an empty one, that is its caret.
[[nodiscard]] bool has_ink(const Shot& shot, const Field& field);

// Waits until the field shows its caret, asking for frames meanwhile: a caret blinks, and a
// window that paints only on events may have shown its last frame in the caret's dark phase.
[[nodiscard]] bool wait_caret(Display* display, Window window, const Field& field);
// Types the text (lower-case letters and digits) one key at a time into the field that holds the
// focus, each key once the field shows the one before.
[[nodiscard]] bool type_into(Display* display, Window window, const Field& field, const std::string& text);

// The one field on show, once it shows its caret, filled with the text; false at the hang limit.
[[nodiscard]] bool fill_the_field(Display* display, Window window, const std::string& text);

// The login form's two fields.
struct LoginForm {
  Field account, password;
};
// The login form filled with the account, a Tab and the password, each field waited for, and sent
// with Enter; none at the kit's hang limit, with the reason on the standard error.
[[nodiscard]] std::optional<LoginForm> log_in(Display* display, Window window, const std::string& account,
                                             const std::string& password);

}  // namespace x11_fields
