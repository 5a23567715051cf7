#include "kit/x11/x11_pointer.hpp"

// The test extension's one request is built here by hand, so no further library is needed. The
// library's internal header defines min and max, so it comes last and they go.
#include <X11/Xlibint.h>
#include <X11/extensions/xtestconst.h>
#include <X11/extensions/xtestproto.h>
#undef min
#undef max

namespace x11_pointer {
namespace {

int extension_opcode(Display* display) {
  int opcode = 0, first_event = 0, first_error = 0;
  return XQueryExtension(display, XTestExtensionName, &opcode, &first_event, &first_error) ? opcode : 0;
}

// One XTestFakeInput request: a motion to root (x, y) or a button press or release. The
// library's request macros expect the display to be called dpy.
void fake_input(Display* dpy, int type, int detail, int root_x, int root_y) {
  const int opcode = extension_opcode(dpy);
  if (opcode == 0) return;
  LockDisplay(dpy);
  xXTestFakeInputReq* request = nullptr;
  GetReq(XTestFakeInput, request);
  request->reqType = static_cast<CARD8>(opcode);
  request->xtReqType = X_XTestFakeInput;
  request->type = static_cast<BYTE>(type);
  request->detail = static_cast<BYTE>(detail);
  request->time = CurrentTime;
  request->root = DefaultRootWindow(dpy);
  request->rootX = static_cast<INT16>(root_x);
  request->rootY = static_cast<INT16>(root_y);
  UnlockDisplay(dpy);
  SyncHandle();
  XFlush(dpy);
}

}  // namespace

bool available(Display* display) { return extension_opcode(display) != 0; }

void move(Display* display, Window window, int x, int y) {
  Window child = 0;
  int root_x = 0, root_y = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
  fake_input(display, MotionNotify, False, root_x, root_y);
}

void click(Display* display, Window window, int x, int y, unsigned button) {
  move(display, window, x, y);
  fake_input(display, ButtonPress, static_cast<int>(button), 0, 0);
  fake_input(display, ButtonRelease, static_cast<int>(button), 0, 0);
}

}  // namespace x11_pointer
