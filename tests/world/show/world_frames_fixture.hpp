#pragma once
// Whole frames of the world screen on a GUI context without a window, the keys and the pointer
// given through the toolkit's input. One class for the units that include it.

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

namespace action = vocab::action;
namespace client = ovrid_client::client;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::terrain::TerrainGrid;
using test::line;
using test::red;

inline constexpr paint::Rect SCREEN{0, 0, 800, 600};
inline constexpr std::uint8_t OWN_X = 130, OWN_Y = 130;
// The window stays hovered between the frames; it paints nothing of its own.
inline constexpr ImGuiWindowFlags WINDOW_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground;

template <class T>
inline std::optional<vocab::UserAction> act(T chosen) {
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
inline bool painted(const std::vector<ImDrawVert>& drawn, std::uint32_t argb, const std::function<bool(ImVec2)>& where) {
  const ImU32 colour = paint::straight_word(paint::argb(argb));
  return std::ranges::any_of(drawn, [&](const ImDrawVert& v) { return v.col == colour && where(v.pos); });
}

}  // namespace ovrid_gui::world::show
