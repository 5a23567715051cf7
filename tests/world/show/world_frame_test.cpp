// Whole frames of the world screen on a GUI context without a window, the keys and the pointer
// given through the toolkit's input: what the frame paints without its character, and which of
// the frame's candidates wins when several come in one frame.

#include <gtest/gtest.h>

#include "world_frames_fixture.hpp"

namespace ovrid_gui::world::show {
namespace {

TEST_F(WorldFrames, WithoutItsCharacterTheFramePaintsNothingAndReturnsNothing) {
  snapshot.own_character.reset();
  const WorldFrameResult result = frame({SDL_SCANCODE_X}, tile(OWN_X, OWN_Y - 3));
  EXPECT_FALSE(result.action);
  EXPECT_EQ(vertices, 0);
}

TEST_F(WorldFrames, AClickOnTheGroundWalksThereAndPaintsTheGround) {
  EXPECT_EQ(frame({}, tile(OWN_X, OWN_Y - 3)).action, act(action::MoveGate{OWN_X, OWN_Y - 3}));
  EXPECT_GT(vertices, 0);
  EXPECT_EQ(textures.created().size(), 1u) << "the terrain texture, built once";
  (void)frame();
  EXPECT_EQ(textures.created().size(), 1u);
}

TEST_F(WorldFrames, ALaterCandidateReplacesAnEarlierOne) {
  // The party list asked for by P gives way to the auto-hunt key, which gives way to the click.
  EXPECT_EQ(frame({SDL_SCANCODE_P}).action, act(action::PartyList{}));
  EXPECT_EQ(frame({SDL_SCANCODE_P, SDL_SCANCODE_X}).action, act(action::ToggleAutoHunt{}));
  EXPECT_EQ(frame({SDL_SCANCODE_X}, tile(OWN_X, OWN_Y - 3)).action, act(action::MoveGate{OWN_X, OWN_Y - 3}));
  // Space picks up after the auto-hunt key.
  EXPECT_EQ(frame({SDL_SCANCODE_X, SDL_SCANCODE_SPACE}).action, act(action::PickUp{0x300}));
}

TEST_F(WorldFrames, ARefusedPickUpDropsTheFramesEarlierCandidate) {
  box_holds_items();
  EXPECT_EQ(frame({SDL_SCANCODE_X, SDL_SCANCODE_SPACE}).action, std::nullopt);
  EXPECT_EQ(take_effect().lines, line(red("框里有物品，不能走动：请先取出物品")).lines);
}

TEST_F(WorldFrames, ClosingTheBagInATradeCancelsTheTradeOverEveryOtherCandidate) {
  snapshot.trade.emplace("Bors", 20);
  (void)frame();  // the trade opens the bag
  ASSERT_TRUE(gui.panels.inventory_open);
  EXPECT_EQ(frame({SDL_SCANCODE_I, SDL_SCANCODE_X}).action, act(action::TradeCancel{}));
  EXPECT_TRUE(gui.panels.inventory_open);
  EXPECT_EQ(frame({SDL_SCANCODE_I, SDL_SCANCODE_X}).action, act(action::ToggleAutoHunt{})) << "within 3 s";
}

TEST_F(WorldFrames, AClickOnAnOpenPanelDoesNotReachTheWorld) {
  (void)frame({SDL_SCANCODE_C});
  ASSERT_TRUE(gui.panels.character_open);
  EXPECT_EQ(frame({}, paint::Point{SCREEN.right - 120, 200}).action, std::nullopt);
  EXPECT_FALSE(gui.view.walk_marker.shown);
}

TEST_F(WorldFrames, TheWindowSoundsComeInTheFrameTheBagOpens) {
  (void)frame({SDL_SCANCODE_I});
  EXPECT_EQ(take_effect().sounds, (std::vector<std::string>{"iButtonClick.wav", "iCreateWindow.wav"}));
  (void)frame();
  EXPECT_TRUE(take_effect().sounds.empty());
}

// The Q, W and E slots with the panels that are open.
std::array<paint::Rect, 3> quick_slots(const world::GuiState& gui) {
  return qwe::slot_rects(panel_layout(window_flags(gui).packed(), SCREEN).overlay);
}

TEST_F(WorldFrames, AQuickKeyUsesItsSlotsPotionBeforeTheAutoHuntKey) {
  const ItemRecord potion{.slot = 20, .group = 14, .index = 1, .durability = 3};
  snapshot.inventory[20] = potion;
  EXPECT_EQ(frame({SDL_SCANCODE_Q}).action, act(action::UseItem{20, potion}));
  EXPECT_EQ(frame({SDL_SCANCODE_W}).action, std::nullopt) << "no mana potion in the bag";
  EXPECT_EQ(frame({SDL_SCANCODE_E}).action, std::nullopt) << "E has no default";
  EXPECT_EQ(frame({SDL_SCANCODE_Q, SDL_SCANCODE_X}).action, act(action::ToggleAutoHunt{}));
}

TEST_F(WorldFrames, AHeldPotionDroppedOnAQuickSlotGoesOnItAndTheWorldGetsNoClick) {
  const ItemRecord potion{.slot = 21, .group = 14, .index = 2, .durability = 1};
  snapshot.inventory[21] = potion;
  gui.panels.inventory_open = true;  // the item comes from the open bag
  gui.hands.hand = hand::HeldItem{hand::ContainerKind::Inventory, 21, potion, {1, 1}};
  const paint::Rect w = quick_slots(gui)[1];
  EXPECT_EQ(frame({}, w.centre()).action, std::nullopt);
  EXPECT_EQ(gui.hud.qwe_slots[1], (qwe::QweSlot{true, {14, 2, 0}}));
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_FALSE(gui.view.walk_marker.shown);
  EXPECT_EQ(frame({SDL_SCANCODE_W}).action, act(action::UseItem{21, potion})) << "W now stands for it";
}

TEST_F(WorldFrames, ADigitKeyPicksTheSkillOnThatKey) {
  snapshot.own_character->class_byte = 0x40;  // an elf
  snapshot.own_character->learned_skills = {24, 26};
  snapshot.own_character->key_settings.block = {0, 0, 0, 26, 0, 0, 0, 0};
  (void)frame({SDL_SCANCODE_2});  // an empty key
  EXPECT_EQ(gui.hud.skills.buff_choice, std::nullopt);
  (void)frame({SDL_SCANCODE_3});
  EXPECT_EQ(gui.hud.skills.buff_choice, 26);
}

TEST_F(WorldFrames, NoMinimapWithoutAGrid) {
  gui.view.minimap_shown = true;
  grid.reset();
  const std::size_t before = textures.created().size();
  (void)frame();
  EXPECT_EQ(textures.created().size(), before);
  grid = std::make_shared<TerrainGrid>();
  (void)frame();
  EXPECT_EQ(textures.created().size(), before + 2) << "the terrain and the minimap of the new grid";
}

}  // namespace
}  // namespace ovrid_gui::world::show
