#pragma once
// The per-login session record. A login starts one; until logins exist the application never
// holds a session, so this record has no parts yet.

namespace ovrid_gui::app::session {

struct Session {};

}  // namespace ovrid_gui::app::session
