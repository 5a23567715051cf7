#pragma once
// The front screen closure the frame update runs inside its full-window panel.

namespace ovrid_gui::app {
class App;
}

namespace ovrid_gui::select {

// Draws what the window shows for the application's state. Until logins exist this is the
// login panel with the prefilled fields; it starts nothing.
void screen(app::App& app);

}  // namespace ovrid_gui::select
