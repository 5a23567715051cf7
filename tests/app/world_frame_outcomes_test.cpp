// The outcomes the frame update handles itself with a character in the world: those that need the
// interface state, a failed leave and a mix at an NPC (the hunt's in world_frame_hunt_test.cpp).

#include "app/dispatch.hpp"
#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, OutcomesNeedingTheStateAreDroppedWithoutIt) {
  post(ActionOutcome::Buy{std::unexpected(client::NpcError(client::NpcError::NoShopOpen))});
  post(ActionOutcome::HuntEnded{1, 0, 0, ""});
  (void)frame();
  GuiState& gui = enter();
  EXPECT_EQ(test::effect_of(gui), nothing());
}

TEST_F(WorldFrame, AFailedLeaveUnfreezesTheWorld) {
  GuiState& gui = enter();
  carry_out(*app, UserAction::LeaveToCharacterList{});
  route(*app, ActionOutcome::LeaveToCharacterList{std::unexpected(client::StateError(client::StateError::NotInWorld))});
  EXPECT_FALSE(app->session->frozen_snapshot);
  EXPECT_FALSE(gui.stay.leaving);
  EXPECT_EQ(test::effect_of(gui), line(red("不在游戏中，无法返回角色选择")));
}

TEST_F(WorldFrame, AMixAtAHarmonyNpcIsNamedByItsKind) {
  GuiState& gui = enter();
  gui.npc_window = OpenNpcWindow{{vocab::harmony_window({2, {}})}, 4};
  const auto failed = outcome::MixResult{outcome::MixResult::Failed{{}}};
  route(*app, ActionOutcome::ChaosMix{failed});
  route(*app, ActionOutcome::RevivePet{failed});
  gui.npc_window = OpenNpcWindow{{vocab::NpcKind::ChaosMachine{}}, 4};
  route(*app, ActionOutcome::ChaosMix{failed});
  EXPECT_EQ(test::effect_of(gui),
            (Effect{{red("还原失败"), red("复活失败"), red("合成失败")},
                    {"eMix.wav", "eBreak.wav", "eMix.wav", "eBreak.wav", "eMix.wav", "eBreak.wav"}}));
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test
