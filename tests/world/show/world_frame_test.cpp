// Whole frames of the world screen on a GUI context without a window, the keys and the pointer
// given through the toolkit's input: what the frame paints without its character, and which of
// the frame's candidates wins when several come in one frame.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <functional>

#include <SDL_scancode.h>

#include "app/fonts.hpp"
#include "world/gui_fixture.hpp"
#include "paint/recording_textures.hpp"
#include "tables/client_tables.hpp"
#include "qwe/quick_slots.hpp"
#include "world/layout.hpp"
#include "world/show/show_world.hpp"
#include "world/tick/checks.hpp"

namespace ovrid_gui::world::show {
namespace {

namespace action = vocab::action;
namespace client = ovrid_client::client;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::terrain::TerrainGrid;
using test::line;
using test::red;

constexpr paint::Rect SCREEN{0, 0, 800, 600};
constexpr std::uint8_t OWN_X = 130, OWN_Y = 130;
// The window stays hovered between the frames; it paints nothing of its own.
constexpr ImGuiWindowFlags WINDOW_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground;

template <class T>
std::optional<vocab::UserAction> act(T chosen) {
  return vocab::UserAction{std::move(chosen)};
}

class WorldFrames : public test::WithGui {
 protected:
  static void SetUpTestSuite() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // As the OpenGL 3 renderer does: a list past 65,536 vertices is drawn in parts.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // As the OpenGL 3 renderer does: a list past 65,536 vertices is drawn in parts.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.DisplaySize = {SCREEN.right, SCREEN.bottom};
    app::install_fonts();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(context_); }

  void SetUp() override {
    client::OwnCharacter own;
    own.name = "Aria";
    own.id = 0x1234;
    own.x = OWN_X;
    own.y = OWN_Y;
    snapshot.own_character = own;
    snapshot.ground_items.push_back(
        {.content = ovrid_client::proto::msg::Money{5}, .id = 0x300, .x = OWN_X + 4, .y = OWN_Y});
    // The pointer rests on the world, away from everything, for a frame before each test.
    (void)frame();
  }

  // The screen point of a tile while the character stands on its entry tile and no panel is open.
  static paint::Point tile(int x, int y) {
    const float cx = SCREEN.width() / 2, cy = (28 + SCREEN.height()) / 2;
    return {cx + 16.0f * static_cast<float>(y - OWN_Y), cy + 16.0f * static_cast<float>(x - OWN_X)};
  }

  // One frame with these keys pressed (down in this frame only) and a left click at `click`.
  WorldFrameResult frame(std::initializer_list<SDL_Scancode> keys = {}, std::optional<paint::Point> click = {}) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60;
    io.MousePos = click ? ImVec2{click->x, click->y} : ImVec2{pointer.x, pointer.y};
    io.MouseDown[0] = click.has_value();
    for (auto& down : io.KeysDown) down = false;
    for (SDL_Scancode key : keys) io.KeysDown[key] = true;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("world", nullptr, WINDOW_FLAGS);
    WorldFrameResult result = show_world({.region = SCREEN,
                                          .snapshot = snapshot,
                                          .gui = gui,
                                          .grid = grid,
                                          .switches = {},
                                          .item_attrs = *tables::built_in_client_tables().item_attrs,
                                          .textures = &textures,
                                          .now = now,
                                          .ping = {},
                                          .save = {},
                                          .keys = presses,
                                          .update_notice = {},
                                          .update_notice_width = 0});
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    vertices = list.VtxBuffer.Size;
    drawn.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    cursor = ImGui::GetMouseCursor();
    if (const ImGuiWindow* bar = ImGui::FindWindowByName("hud-bar")) {
      hud_drawn.assign(bar->DrawList->VtxBuffer.begin(), bar->DrawList->VtxBuffer.end());
    }
    ImGui::End();
    ImGui::Render();
    // Let go of the keys and the button in a frame of their own.
    for (auto& down : io.KeysDown) down = false;
    io.MouseDown[0] = false;
    ImGui::NewFrame();
    ImGui::Begin("world", nullptr, WINDOW_FLAGS);
    ImGui::End();
    ImGui::EndFrame();
    now += std::chrono::milliseconds(16);
    return result;
  }

  void box_holds_items() { snapshot.chaos_box = ovrid_client::world::ItemList{ItemRecord{.group = 14, .index = 13}}; }

  inline static ImGuiContext* context_ = nullptr;
  ClientState snapshot = ClientState::with_status(client::ClientStatus::InWorld{});
  std::shared_ptr<const TerrainGrid> grid = std::make_shared<TerrainGrid>();
  paint::RecordingTextureService textures;
  world::Instant now = world::Instant{} + std::chrono::hours(1);
  int vertices = 0;
  std::vector<ImDrawVert> drawn;  // the world window's vertices of the last frame
  std::vector<ImDrawVert> hud_drawn;  // the HUD bar's
  ImGuiMouseCursor cursor = ImGuiMouseCursor_Arrow;  // the system pointer the last frame asked for
  paint::Point pointer{20, 500};  // where the pointer rests in frames without a click
  input::FrameInput* presses = nullptr;  // the key presses the frame's windows take theirs from
};

// Whether the frame painted in this colour where `where` holds.
bool painted(const std::vector<ImDrawVert>& drawn, std::uint32_t argb, const std::function<bool(ImVec2)>& where) {
  const ImU32 colour = paint::straight_word(paint::argb(argb));
  return std::ranges::any_of(drawn, [&](const ImDrawVert& v) { return v.col == colour && where(v.pos); });
}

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

// The NPC column right of nothing but the bag: where its first cells and the bag's first cell lie.
constexpr float NPC_LEFT = SCREEN.right - 2 * PANEL_WIDTH;
constexpr paint::Point BAG_CELL{SCREEN.right - PANEL_WIDTH + 8 + 14, TOP_BAR_HEIGHT + 242 + 14};
constexpr paint::Point cell_of(float grid_x, float grid_y, int column, int row) {
  return {NPC_LEFT + grid_x + 28.0f * static_cast<float>(column) + 14, TOP_BAR_HEIGHT + grid_y + 28.0f * static_cast<float>(row) + 14};
}

struct ItemWindowCase {
  const char* name;
  std::optional<vocab::NpcWindow> window;  // none: a trade
  ItemRecord bag_item;                   // in slot 12
  std::vector<paint::Point> clicks;
  std::optional<vocab::UserAction> expected;  // of the last click
};

const ItemRecord POTION{.slot = 12, .group = 14, .index = 1};
const vocab::NpcWindow SHOP{vocab::NpcWindow::Shop{{ItemRecord{.slot = 9, .group = 14, .index = 2}}}};
using hand::ContainerKind;
using W = vocab::NpcWindow;

const ItemWindowCase ITEM_WINDOW_CASES[] = {
    {"BuyFromTheShop", SHOP, POTION, {cell_of(8, 38, 1, 1)}, act(action::Buy{9})},
    {"SellOverTheShop", SHOP, POTION, {BAG_CELL, {NPC_LEFT + 120, 400}}, act(action::Sell{12})},
    {"StoreInTheWarehouseCell", W{W::Warehouse{}}, POTION, {BAG_CELL, cell_of(8, 38, 1, 1)},
     act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::Warehouse, 9})},
    {"IntoTheGoblinsBox", W{W::ChaosMachine{}}, POTION, {BAG_CELL, cell_of(8, 38, 2, 0)},
     act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::MixBox, 2})},
    {"IntoTheTrainersLowerBox", W{W::Trainer{}}, ItemRecord{.slot = 12, .group = 14, .index = 13},
     {BAG_CELL, cell_of(8, 150, 0, 1)}, act(action::MoveItem{ContainerKind::Inventory, 12, ContainerKind::TrainerBox, 8})},
    {"APotionIsNoTrainersMaterial", W{W::Trainer{}}, POTION, {BAG_CELL, cell_of(8, 150, 0, 1)}, std::nullopt},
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
  if (c.window) {
    gui.npc_window = npc::OpenNpcWindow{*c.window, NPC};
    gui.panels.inventory_open = true;
  } else {
    snapshot.trade.emplace("Bors", 20);
  }
  (void)frame();
  ASSERT_TRUE(gui.panels.inventory_open);
  std::optional<vocab::UserAction> last;
  for (const paint::Point& click : c.clicks) last = frame({}, click).action;
  EXPECT_EQ(last, c.expected);
}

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
  gui.hud.pet_targeting = false;
  EXPECT_EQ(frame().pointer, vocab::PointerShape::Arrow);
}

TEST_F(WorldFrames, ANearPartyMemberUnderThePointerIsOutlined) {
  snapshot.party = {ovrid_client::proto::msg::PartyMember{.name = "Bors", .hp_tenths = 5}};
  snapshot.players = {ovrid_client::world::Player{.name = "Bors", .id = 9, .x = OWN_X + 2, .y = OWN_Y}};
  const paint::Rect row = party_row_rect(panel_layout(window_flags(gui).packed(), SCREEN).overlay, 0);
  constexpr std::uint32_t OUTLINE = 0xff8a7a50;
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
  ASSERT_TRUE(gui.world_view.move_list_open);
  constexpr std::uint32_t MINIMAP_FRAME = 0xff5a526e;
  EXPECT_TRUE(painted(drawn, MINIMAP_FRAME, [](ImVec2 at) { return at.x >= PANEL_WIDTH + 8; }));
  EXPECT_FALSE(painted(drawn, MINIMAP_FRAME, [](ImVec2 at) { return at.x < PANEL_WIDTH; })) << "under the move list";
}

TEST_F(WorldFrames, TheHudRowStaysInsideTheTopBar) {
  snapshot.own_character->class_byte = 0x80;  // a merle keeper: both selectors show
  snapshot.own_character->learned_skills = {60};
  snapshot.inventory[1] = ItemRecord{.slot = 1, .group = 13, .index = 5};
  (void)frame();
  ASSERT_FALSE(hud_drawn.empty());
  const auto [low, high] = std::ranges::minmax(hud_drawn, {}, [](const ImDrawVert& v) { return v.pos.y; });
  EXPECT_GE(low.pos.y, 0);
  EXPECT_LE(high.pos.y, TOP_BAR_HEIGHT);
}

TEST_F(WorldFrames, TheClosedChatLineLeavesTheBottomToTheWorld) {
  ASSERT_FALSE(gui.hud.chat_line.open);
  (void)frame();
  constexpr std::uint32_t BAR = 0xFF181620;
  EXPECT_TRUE(painted(drawn, BAR, [](ImVec2 at) { return at.y <= TOP_BAR_HEIGHT; })) << "the top bar";
  EXPECT_FALSE(painted(drawn, BAR, [](ImVec2 at) { return at.y > TOP_BAR_HEIGHT; }));
}

TEST_F(WorldFrames, TheEnterThatClosesTheMessageBoxLeavesTheChatLineClosed) {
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
