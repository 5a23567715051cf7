// The invitations of the prompt layer over a scripted snapshot: the trade request's window and
// its answer, a refused request that stays hidden until it is asked again, and no invitation
// while a return to the character list is under way.

#include <gtest/gtest.h>

#include "client_harness.hpp"
#include "gui_harness.hpp"
#include "world/prompts/invitations.hpp"

namespace ovrid_gui::world::prompts {
namespace {

using app::UserAction;

class Invitations : public windows_test::GuiHarness {
 protected:
  auto body() {
    return [this](input::FrameInput&) {
      if (auto action = show_invitations(gui, snapshot)) actions.push_back(std::move(*action));
    };
  }

  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  app::GuiState gui{*side.client, footsteps::grids(), "Aria", config::Char{}};
  ovrid_client::client::ClientState snapshot;
  std::vector<UserAction> actions;
};

TEST_F(Invitations, AcceptingATradeRequestAnswersIt) {
  snapshot.trade_asker = "银狐";
  settle(body());
  EXPECT_TRUE(shown("接受"));
  click("接受", body());
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].v, UserAction::Variant{app::action::TradeAnswer{true}});
  settle(body());
  EXPECT_FALSE(shown("接受")) << "answered once";
}

TEST_F(Invitations, ARefusedPartyInviteReturnsOnlyWhenAskedAgain) {
  snapshot.party_inviter = "甲";
  settle(body());
  click("拒绝", body());
  EXPECT_EQ(actions.back().v, UserAction::Variant{app::action::PartyAnswer{false}});
  settle(body());
  EXPECT_FALSE(shown("拒绝")) << "the request still stands but was answered";
  snapshot.party_inviter.reset();
  settle(body());
  snapshot.party_inviter = "甲";
  settle(body());
  EXPECT_TRUE(shown("拒绝")) << "asked again";
}

TEST_F(Invitations, NoneShowWhileReturningToTheCharacterList) {
  snapshot.trade_asker = "乙";
  snapshot.guild_asker = "丙";
  snapshot.friend_asker = "丁";
  gui.stay.leaving = true;
  settle(body());
  EXPECT_FALSE(shown("接受"));
  EXPECT_TRUE(actions.empty());
}

}  // namespace
}  // namespace ovrid_gui::world::prompts
