/*
 * Decides each frame which lists to request, remembering in the social state what was asked so
 * that an open window doesn't repeat itself.
 */
#include "world/panel_lists.hpp"

#include "friends/panel_actions.hpp"

namespace ovrid_gui::world {

panels::ListRequests panel_list_requests(SocialWindows& social, const panels::PanelFlags& flags,
                                         const ovrid_client::client::ClientState& snapshot, const panels::PanelFlags& last_frame) {
  panels::ListRequests ask;
  if (snapshot.guild_status == ovrid_client::world::NO_GUILD) {
    social.guild_list_for.reset();
    social.guild_leave_asked = false;
  } else if (flags.guild_open) {
    // Asks when the window opens or the guild number changes; closing the window clears the
    // remembered number, so reopening asks again.
    ask.guild_members = social.guild_list_for != snapshot.guild_number;
    social.guild_list_for = snapshot.guild_number;
  } else {
    social.guild_list_for.reset();
  }

  if (flags.friends_open) {
    // The friend list is asked for in the frame the window opens; the letters wait for the next.
    if (!snapshot.friends && !last_frame.friends_open) {
      ask.friends = true;
      return ask;
    }
    // The flag holds back further requests while the answer is under way.
    if (social.letters_tab && !snapshot.letters && !social.letters_requested) {
      social.letters_requested = true;
      ask.letters = true;
    }
  } else {
    friends::on_panel_closed(social);
  }
  return ask;
}

}  // namespace ovrid_gui::world
