// The lists the guild and friends windows ask for, over several frames as the world view calls it:
// once a frame, with the panels as they stood in the frame before.

#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "world/panel_lists.hpp"

namespace ovrid_gui::world {
namespace {

namespace client = ovrid_client::client;
using panels::ListRequests;
using panels::PanelFlags;
using ovrid_client::client::ClientState;

class PanelLists : public test::WithGui {
 protected:
  // One frame: the lists asked for, then the panels remembered for the next frame.
  ListRequests frame(const ClientState& snapshot) {
    const ListRequests asked = world::panel_list_requests(gui.social, gui.panels, snapshot, last_frame_);
    last_frame_ = gui.panels;
    return asked;
  }

  static ClientState member_of(std::uint32_t guild) {
    ClientState snapshot = ClientState::with_status(client::ClientStatus::InWorld{});
    snapshot.guild_number = guild;
    snapshot.guild_status = 0x80;
    return snapshot;
  }

  static constexpr ListRequests none{};
  static constexpr ListRequests guild_members{.guild_members = true};
  static constexpr ListRequests friends{false, true, false};
  static constexpr ListRequests letters{false, false, true};

 private:
  PanelFlags last_frame_;
};

TEST_F(PanelLists, TheGuildListOnOpeningOnAnotherGuildAndOnReopening) {
  EXPECT_EQ(frame(member_of(7)), none);
  gui.panels.guild_open = true;
  EXPECT_EQ(frame(member_of(7)), guild_members);
  EXPECT_EQ(frame(member_of(7)), none);
  EXPECT_EQ(frame(member_of(8)), guild_members);
  gui.panels.guild_open = false;
  EXPECT_EQ(frame(member_of(8)), none);
  gui.panels.guild_open = true;
  EXPECT_EQ(frame(member_of(8)), guild_members);
}

TEST_F(PanelLists, WithoutAGuildNothingIsAskedAndTheLeaveQuestionGoes) {
  gui.panels.guild_open = true;
  gui.social.guild_leave_asked = true;
  EXPECT_EQ(frame(ClientState::with_status(client::ClientStatus::InWorld{})), none);
  EXPECT_FALSE(gui.social.guild_leave_asked);
  EXPECT_FALSE(gui.social.guild_list_for);
}

TEST_F(PanelLists, TheFriendListInTheOpeningFrameTheLettersOncePerStay) {
  ClientState unknown = ClientState::with_status(client::ClientStatus::InWorld{});
  gui.panels.friends_open = true;
  gui.social.letters_tab = true;
  EXPECT_EQ(frame(unknown), friends);  // and no letters in the same frame
  EXPECT_EQ(frame(unknown), letters);
  EXPECT_EQ(frame(unknown), none);
  gui.panels.friends_open = false;
  EXPECT_EQ(frame(unknown), none);
  gui.panels.friends_open = true;
  EXPECT_EQ(frame(unknown), friends);
  EXPECT_EQ(frame(unknown), none);  // the letters were asked for already in this stay

  ClientState known = unknown;
  known.friends.emplace();
  gui.panels.friends_open = false;
  EXPECT_EQ(frame(known), none);
  gui.panels.friends_open = true;
  EXPECT_EQ(frame(known), none);
}

TEST_F(PanelLists, ClosingTheFriendsWindowKeepsALetterBeingWritten) {
  const ClientState snapshot = ClientState::with_status(client::ClientStatus::InWorld{});
  gui.social.letter_view = friends::ReadLetter{"你好", 3};
  EXPECT_EQ(frame(snapshot), none);
  EXPECT_FALSE(gui.social.letter_view);
  const friends::FriendsDialog composing = friends::WriteLetter{"Bors", "题目", "", false, false};
  gui.social.letter_view = composing;
  EXPECT_EQ(frame(snapshot), none);
  EXPECT_EQ(gui.social.letter_view, composing);
}

}  // namespace
}  // namespace ovrid_gui::world
