#pragma once
// Which side panels are open, and which lists the open guild and friends panels ask for.

namespace ovrid_gui::panels {

struct PanelFlags {
  bool inventory_open = false;
  bool character_open = false;
  bool party_open = false;
  bool guild_open = false;
  bool friends_open = false;
  friend bool operator==(const PanelFlags&, const PanelFlags&) = default;
};

// The lists the world view requests this frame.
struct ListRequests {
  bool guild_members = false;
  bool friends = false;
  bool letters = false;
  friend bool operator==(const ListRequests&, const ListRequests&) = default;
};

}  // namespace ovrid_gui::panels
