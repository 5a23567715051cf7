#pragma once
// Left clicks for the X11 test probes. The program asks the X server where the pointer is and
// learns that it moved only from the input devices' own events, so a sent event or a warp is not
// enough: the clicks go through the server's test extension (XTEST), as from a real mouse. They are
// sent without waiting: the program takes a press after a motion, and its release, each in a
// frame of its own, at the place of the button's own event.

#include <X11/Xlib.h>

namespace x11_pointer {

// False when the server has no test extension.
[[nodiscard]] bool available(Display* display);

// Moves the pointer to (x, y) in `window`.
void move(Display* display, Window window, int x, int y);

// Moves the pointer there, then presses and releases a button, the left one unless told.
void click(Display* display, Window window, int x, int y, unsigned button = Button1);

}  // namespace x11_pointer
