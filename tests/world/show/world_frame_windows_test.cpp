// Whole frames of the world screen with its windows: clicks on the item windows, the held item and
// the pointer, the outlines under it, and where the minimap, the HUD row and the chat line stand.

#include <gtest/gtest.h>

#include "world_frames_fixture.hpp"

namespace ovrid_gui::world::show {
namespace {

// The NPC column right of nothing but the bag: where its first cells and the bag's first cell lie.
constexpr float NPC_LEFT = SCREEN.right - 2 * PANEL_WIDTH;
// Adding 14, half of a 28-pixel cell, puts the click on the cell's centre and not on its edge. The
// cases below count on this cell being slot 12.
constexpr paint::Point BAG_CELL{SCREEN.right - PANEL_WIDTH + 8 + 14, TOP_BAR_HEIGHT + 242 + 14};
// Columns and rows count from 0, and grid_x and grid_y are the grid's corner inside the NPC
// column, below the top bar. cell_of(8, 38, 1, 1) gives x = NPC_LEFT + 8 + 28 + 14 = NPC_LEFT + 50
// and y = TOP_BAR_HEIGHT + 38 + 28 + 14 = TOP_BAR_HEIGHT + 80.
constexpr paint::Point cell_of(float grid_x, float grid_y, int column, int row) {
  return {NPC_LEFT + grid_x + 28.0f * static_cast<float>(column) + 14, TOP_BAR_HEIGHT + grid_y + 28.0f * static_cast<float>(row) + 14};
}

struct ItemWindowCase {
  const char* name;
  std::optional<vocab::NpcWindow> window;  // none: a trade
  ItemRecord bag_item;                   // in slot 12
  // Made in order, one frame each. Where there are two, the first takes the bag item into the hand
  // and the second sets it down.
  std::vector<paint::Point> clicks;
  std::optional<vocab::UserAction> expected;  // of the last click
};

// Run-time initialisation goes from top to bottom within a source file, so this and SHOP must stay
// above the table that copies them.
const ItemRecord POTION{.slot = 12, .group = 14, .index = 1};
const vocab::NpcWindow SHOP{vocab::shop_window({ItemRecord{.slot = 9, .group = 14, .index = 2}})};
using hand::ContainerKind;
using W = vocab::NpcWindow;

// The expected slots count eight cells to a row: column 1 of row 1 is 8 + 1 = 9, column 0 of row 1
// is 8, and column 3 of row 0 is 3.
const ItemWindowCase ITEM_WINDOW_CASES[] = {
    {"BuyFromTheShop", SHOP, POTION, {cell_of(8, 38, 1, 1)}, act(action::Buy{9})},
    {"SellOverTheShop", SHOP, POTION, {BAG_CELL, {NPC_LEFT + 120, 400}}, act(action::Sell{12})},
    {"StoreInTheWarehouseCell", W{vocab::NpcKind::Warehouse{}}, POTION, {BAG_CELL, cell_of(8, 38, 1, 1)},
     act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::Warehouse, 9})},
    {"IntoTheGoblinsBox", W{vocab::NpcKind::ChaosMachine{}}, POTION, {BAG_CELL, cell_of(8, 38, 2, 0)},
     act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::MixBox, 2})},
    {"IntoTheTrainersLowerBox", W{vocab::NpcKind::Trainer{}}, ItemRecord{.slot = 12, .group = 14, .index = 13},
     {BAG_CELL, cell_of(8, 150, 0, 1)}, act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::TrainerBox, 8})},
    {"APotionIsNoTrainersMaterial", W{vocab::NpcKind::Trainer{}}, POTION, {BAG_CELL, cell_of(8, 150, 0, 1)}, std::nullopt},
    {"IntoOurTradeOffer", std::nullopt, POTION, {BAG_CELL, cell_of(8, 230, 3, 0)},
     act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::OwnTrade, 3})},
};

class ItemWindowFrames : public WorldFrames, public ::testing::WithParamInterface<ItemWindowCase> {};

TEST_P(ItemWindowFrames, TakeClicksWhereTheirItemsArePainted) {
  const ItemWindowCase& c = GetParam();
  constexpr ovrid_client::ObjectId NPC = 0x77;
  snapshot.inventory = {{12, c.bag_item}};
  snapshot.monsters = {{.id = NPC, .is_npc = true, .x = OWN_X + 2, .y = OWN_Y}};
  snapshot.warehouse = ovrid_client::world::Warehouse{};
  // An NPC case opens the bag by hand, while in a trade the first frame has to open it. The
  // assertion after that frame covers both, since the clicks on the bag need it open.
  if (c.window) {
    gui.npc_window = npc::OpenNpcWindow{*c.window, NPC};
    gui.panels.inventory_open = true;
  } else {
    snapshot.trade.emplace("Bors", 20);
  }
  (void)frame();
  ASSERT_TRUE(gui.panels.inventory_open);
  std::optional<vocab::UserAction> last;
  // The snapshot does not change between clicks; only the hand in the GUI state carries over. Each
  // click overwrites the result of the one before, so only the last is compared.
  for (const paint::Point& click : c.clicks) last = frame({}, click).action;
  EXPECT_EQ(last, c.expected);
}

// The returned name becomes part of the test's name, so each case needs a unique one of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryItemWindow, ItemWindowFrames, ::testing::ValuesIn(ITEM_WINDOW_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldFrames, TheHeldItemGrabsThePointer) {
  gui.panels.inventory_open = true;
  snapshot.inventory = {{12, ItemRecord{.slot = 12, .group = 14, .index = 1}}};
  EXPECT_EQ(frame().pointer, vocab::PointerShape::Arrow);
  (void)frame({}, BAG_CELL);
  ASSERT_TRUE(gui.hands.hand);
  EXPECT_EQ(frame().pointer, vocab::PointerShape::Grabbing);
}

TEST_F(WorldFrames, ChoosingTheMerlesTargetShowsOurCrosshair) {
  snapshot.own_character->class_byte = 0x80;
  snapshot.inventory[1] = ItemRecord{.slot = 1, .group = 13, .index = 5};  // the merle on the left hand
  gui.hud.pet_targeting = true;
  EXPECT_EQ(frame().pointer, vocab::PointerShape::Crosshair);
  EXPECT_EQ(cursor, ImGuiMouseCursor_Arrow) << "the system pointer stays ours to paint";
  // The merle stays in its slot, so this shows that the crosshair follows the flag and not the
  // item alone.
  gui.hud.pet_targeting = false;
  EXPECT_EQ(frame().pointer, vocab::PointerShape::Arrow);
}

TEST_F(WorldFrames, ANearPartyMemberUnderThePointerIsOutlined) {
  snapshot.party = {ovrid_client::proto::msg::PartyMember{.name = "Bors", .hp_tenths = 5}};
  // The name is the only value this player shares with the party entry, which carries no position
  // here.
  snapshot.players = {ovrid_client::world::Player{.name = "Bors", .id = 9, .x = OWN_X + 2, .y = OWN_Y}};
  const paint::Rect row = party_row_rect(panel_layout(window_flags(gui).packed(), SCREEN).overlay, 0);
  constexpr std::uint32_t OUTLINE = 0xff8a7a50;
  // One pixel of slack above and below takes in outline vertices that lie just off the row's edge.
  // Only the height is tested, not x.
  const auto on_row = [&](ImVec2 at) { return at.y >= row.top - 1 && at.y <= row.bottom + 1; };
  (void)frame();
  EXPECT_FALSE(painted(drawn, OUTLINE, on_row)) << "the pointer rests elsewhere";
  pointer = row.centre();
  (void)frame();
  EXPECT_TRUE(painted(drawn, OUTLINE, on_row));
}

TEST_F(WorldFrames, TheMinimapStandsRightOfAnOpenMoveList) {
  gui.view.minimap_shown = true;
  gui.world_view.move_list_open = true;
  (void)frame();
  // If the frame had closed the list, the minimap's place would prove nothing.
  ASSERT_TRUE(gui.world_view.move_list_open);
  constexpr std::uint32_t MINIMAP_FRAME = 0xff5a526e;
  // This needs just one vertex that far right; the check after it rules out any under the list. A
  // vertex in the 8-pixel gap between them fails neither.
  EXPECT_TRUE(painted(drawn, MINIMAP_FRAME, [](ImVec2 at) { return at.x >= PANEL_WIDTH + 8; }));
  EXPECT_FALSE(painted(drawn, MINIMAP_FRAME, [](ImVec2 at) { return at.x < PANEL_WIDTH; })) << "under the move list";
}

TEST_F(WorldFrames, TheHudRowStaysInsideTheTopBar) {
  snapshot.own_character->class_byte = 0x80;  // a merle keeper: both selectors show
  snapshot.own_character->learned_skills = {60};
  snapshot.inventory[1] = ItemRecord{.slot = 1, .group = 13, .index = 5};
  (void)frame();
  // minmax must not be given an empty range, so the test stops here if the bar painted nothing.
  ASSERT_FALSE(hud_drawn.empty());
  const auto [low, high] = std::ranges::minmax(hud_drawn, {}, [](const ImDrawVert& v) { return v.pos.y; });
  EXPECT_GE(low.pos.y, 0);
  EXPECT_LE(high.pos.y, TOP_BAR_HEIGHT);
}

TEST_F(WorldFrames, TheClosedChatLineLeavesTheBottomToTheWorld) {
  ASSERT_FALSE(gui.hud.chat_line.open);
  (void)frame();
  constexpr std::uint32_t BAR = 0xFF181620;
  // Finding the colour in the top bar first keeps the next check honest: with a wrong colour, that
  // one would pass without testing anything.
  EXPECT_TRUE(painted(drawn, BAR, [](ImVec2 at) { return at.y <= TOP_BAR_HEIGHT; })) << "the top bar";
  EXPECT_FALSE(painted(drawn, BAR, [](ImVec2 at) { return at.y > TOP_BAR_HEIGHT; }));
}

TEST_F(WorldFrames, TheEnterThatClosesTheMessageBoxLeavesTheChatLineClosed) {
  // The input lives on this lambda's stack, so the fixture's pointer to it must be cleared before
  // returning, or the next frame would read a dead object.
  const auto press_enter = [&] {
    input::FrameInput enter({input::KeyPress{.key = input::Key::Enter}});
    presses = &enter;
    (void)frame();
    presses = nullptr;
  };
  gui.dialogs.event_entry_answer = npc::EventEntryAnswer{"试炼广场", "现在可以进入"};
  (void)frame();
  press_enter();
  EXPECT_FALSE(gui.dialogs.event_entry_answer) << "Enter answers the box";
  EXPECT_FALSE(gui.hud.chat_line.open);
  press_enter();
  EXPECT_TRUE(gui.hud.chat_line.open) << "with no box open, Enter opens the line";
}

}  // namespace
}  // namespace ovrid_gui::world::show
