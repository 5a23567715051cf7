// One whole frame of the world screen into the toolkit's draw lists, on a context without a
// window (no GPU): 200 figures in view (150 monsters and NPCs, 50 players) with names shown,
// 20 running casts of different kinds, tile marks and ground items, the inventory open, the
// terrain from its texture (a recording texture service stands in for the GPU's).

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "app/fonts.hpp"
#include "client_harness.hpp"
#include "footsteps/grids.hpp"
#include "paint/recording_textures.hpp"
#include "tables/client_tables.hpp"
#include "world/show/show_world.hpp"

namespace {

using namespace ovrid_gui;
namespace client = ovrid_client::client;
using ovrid_client::ObjectId;

constexpr std::uint8_t OWN_X = 128, OWN_Y = 128;
constexpr ObjectId OWN_ID = 0x1000;

// A pasture with paths, a few walls and a safe square in the middle.
std::shared_ptr<ovrid_client::terrain::TerrainGrid> ground() {
  auto grid = std::make_shared<ovrid_client::terrain::TerrainGrid>();
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      std::uint8_t attribute = (x * 7 + y * 13) % 23 == 0 ? 4 : 0;
      if (std::abs(x - 128) < 4 && std::abs(y - 128) < 4) attribute = 1;
      grid->cells[ovrid_client::region::cell_index(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y))] =
          attribute;
    }
  }
  return grid;
}

struct Scene {
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
  client::ClientState snapshot = client::ClientState::with_status(client::ClientStatus::InWorld{});
  std::shared_ptr<const ovrid_client::terrain::TerrainGrid> grid = ground();
  paint::RecordingTextureService textures;
  world::Instant start = world::Instant{} + std::chrono::hours(1);

  Scene() {
    client::OwnCharacter own;
    own.name = "Aria";
    own.id = OWN_ID;
    own.x = OWN_X;
    own.y = OWN_Y;
    own.class_byte = 0x20;
    own.level = 80;
    own.hp = own.max_hp = 900;
    snapshot.own_character = own;
    // Spread over the view: 40 by 25 tiles around the character.
    for (int i = 0; i < 150; ++i) {
      const auto x = static_cast<std::uint8_t>(OWN_X - 12 + i % 25);
      const auto y = static_cast<std::uint8_t>(OWN_Y - 20 + (i * 7) % 40);
      const bool npc = i % 15 == 0;
      snapshot.monsters.push_back({.name = npc ? "仓库使者" : "蜘蛛", .id = static_cast<ObjectId>(0x100 + i),
                                   .monster_class = static_cast<std::uint16_t>(npc ? 240 : i % 40),
                                   .is_npc = npc, .x = x, .y = y});
    }
    for (int i = 0; i < 50; ++i) {
      snapshot.players.push_back({.name = "Player" + std::to_string(i), .id = static_cast<ObjectId>(0x400 + i),
                                  .x = static_cast<std::uint8_t>(OWN_X - 10 + i % 20),
                                  .y = static_cast<std::uint8_t>(OWN_Y - 18 + (i * 11) % 36),
                                  .class_byte = static_cast<std::uint8_t>((i % 5) << 5)});
    }
    for (int i = 0; i < 20; ++i) {
      snapshot.ground_items.push_back({.content = ovrid_client::proto::msg::Money{100},
                                       .id = static_cast<ObjectId>(0x600 + i),
                                       .x = static_cast<std::uint8_t>(OWN_X - 8 + i), .y = OWN_Y + 3});
    }
    // Twenty casts of different skills, half of them on a target.
    constexpr std::array<std::uint8_t, 10> SKILLS{1, 2, 3, 4, 5, 7, 8, 9, 10, 12};
    for (int i = 0; i < 20; ++i) {
      const ovrid_client::world::Monster& target = snapshot.monsters[static_cast<std::size_t>(i * 3)];
      const casts::TilePoint at{static_cast<float>(target.x), static_cast<float>(target.y)};
      const casts::Place place = i % 2 == 0 ? casts::Place::on_entity(target.id, at) : casts::Place::point(at);
      gui.effects.casts.push_skill(static_cast<ObjectId>(0x400 + i), SKILLS[static_cast<std::size_t>(i) % 10], at,
                                   {1, 0}, place, start);
    }
    for (int i = 0; i < 10; ++i) {
      gui.effects.tile_marks.put_plain(static_cast<float>(OWN_X + i - 5), OWN_Y - 2.0f, start);
    }
    gui.panels.inventory_open = true;
  }
};

void world_frame(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // As the OpenGL 3 renderer does: a list past 65,536 vertices is drawn in parts.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.DisplaySize = {1280, 800};
  app::install_fonts();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Scene scene;
  const auto& attrs = *tables::built_in_client_tables().item_attrs;
  int frame = 0;
  for (auto _ : state) {
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("world", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    // Half a second of the casts' runs, again and again.
    const world::Instant now = scene.start + std::chrono::milliseconds(25 * (frame++ % 20));
    auto result = world::show::show_world({.region = {0, 0, 1280, 800},
                                           .snapshot = scene.snapshot,
                                           .gui = scene.gui,
                                           .grid = scene.grid,
                                           .switches = {},
                                           .item_attrs = attrs,
                                           .textures = &scene.textures,
                                           .now = now,
                                           .ping = {},
                                           .save = {},
                                           .keys = nullptr,
                                           .update_notice = {},
                                           .update_notice_width = 0});
    benchmark::DoNotOptimize(result);
    ImGui::End();
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
  }
  state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
  ImGui::DestroyContext(context);
}
BENCHMARK(world_frame)->Unit(benchmark::kMillisecond);

}  // namespace
