#pragma once
// The login form's fields, as the application keeps them between frames.

#include <string>

namespace ovrid_gui::login {

struct LoginForm {
  std::string server;   // "HOST:PORT", from the command line or the published address
  std::string account;
  std::string password;
  bool address_failed = false;  // the published-address fetch reported a failure; never reset
  bool focus_placed = false;    // the form has placed the keyboard focus once; never reset
  // The last submit had a problem: it stays on show, as it stands now, until it is gone or the
  // next submit, so a player reads it for longer than one frame.
  bool submit_refused = false;
};

}  // namespace ovrid_gui::login
