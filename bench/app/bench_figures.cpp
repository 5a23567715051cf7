// One world frame's figures through the draw-list painter on a GUI context without a window: 200
// figures in view (100 players of every class, some with wings, some swinging their weapon; 100
// monsters of the built-in looks, a quarter of them in an attack pose) with their names shown, the
// walk target and a few ground items, plus a life bar over each figure as the overlays will draw
// it (two rectangles). What is measured is the CPU cost of building the frame's vertices.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <string>

#include "arts/builtin_looks.hpp"
#include "figures/paint_mobs.hpp"
#include "paint/draw_list_painter.hpp"

namespace {

using namespace ovrid_gui;

using namespace std::chrono_literals;
using ovrid_client::ObjectId;

constexpr int PLAYERS = 100;
constexpr int MONSTERS = 100;
constexpr vocab::Instant NOW{1000s};

class Gui {
 public:
  Gui() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {1920, 1080};
    io.DeltaTime = 1.0f / 60.0f;
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::GetStyle().AntiAliasedFill = false;
    ImGui::GetStyle().AntiAliasedLines = false;
  }
  ~Gui() { ImGui::DestroyContext(context_); }

 private:
  ImGuiContext* context_;
};

struct Crowd {
  ovrid_client::client::ClientState snapshot;
  view::Motions motions;
  casts::Fades fades;
  casts::Blows blows;
  casts::AttackPoses poses;
  casts::Casts casts;
  casts::MerleStrikes strikes;
  casts::TileMarks marks;

  Crowd() {
    ovrid_client::client::OwnCharacter own;
    own.id = 1;
    own.name = "Aria";
    own.x = 100;
    own.y = 100;
    snapshot.own_character = own;
    // A 20 by 10 block of figures around the own character, a tile and a half apart.
    for (int i = 0; i < PLAYERS + MONSTERS; ++i) {
      const view::TilePoint at{88.0f + 1.5f * static_cast<float>(i / 20), 85.0f + 1.5f * static_cast<float>(i % 20)};
      const auto id = static_cast<ObjectId>(100 + i);
      motions[id] = {at, {0, i % 3 == 0 ? -1.0f : 1.0f}, static_cast<std::uint8_t>(at.x),
                     static_cast<std::uint8_t>(at.y)};
      if (i < PLAYERS) {
        ovrid_client::world::Player player;
        player.id = id;
        player.name = "player " + std::to_string(i);
        player.class_byte = static_cast<std::uint8_t>((i % 5) << 5);
        player.state = i % 10 == 0 ? 5 : 0;
        player.weapons.right_hand = ovrid_client::proto::msg::ItemCode{static_cast<std::uint8_t>(i % 2 ? 0 : 5), 1};
        if (i % 4 == 0) player.appearance.wings = ovrid_client::proto::msg::ItemCode{12, static_cast<std::uint8_t>(i % 7)};
        if (i % 5 == 0) blows.start(id, NOW - 150ms, std::nullopt);
        snapshot.players.push_back(player);
      } else {
        const arts::MobLookRow& row = arts::MOB_LOOKS[static_cast<std::size_t>(i) % arts::MOB_LOOKS.size()];
        ovrid_client::world::Monster monster;
        monster.id = id;
        monster.name = std::string(row.name);
        monster.monster_class = row.id_list[0];
        if (i % 4 == 0) poses.record(id, NOW - 200ms, i % 8 == 0);
        snapshot.monsters.push_back(monster);
      }
    }
    for (int i = 0; i < 10; ++i) {
      ovrid_client::world::GroundItem item;
      item.id = static_cast<ObjectId>(400 + i);
      item.x = static_cast<std::uint8_t>(104 + i % 3);
      item.y = static_cast<std::uint8_t>(90 + i);
      item.content = ovrid_client::proto::msg::Money{static_cast<std::uint32_t>(1000 * i)};
      snapshot.ground_items.push_back(item);
    }
  }

  [[nodiscard]] figures::MapScene scene() const {
    return {{0, 0, 1920, 1080}, snapshot, motions,   view::TilePoint{100, 100}, {0, 1}, fades, blows, poses, casts,
            strikes,            marks, view::Tile{101, 101}, true, nullptr, std::nullopt, NOW, 0.5f, nullptr};
  }
};

// The life bar over a figure, as an overlay draws it: a dark frame and the remaining life.
void paint_life_bars(paint::Painter& painter, const Crowd& crowd) {
  const view::ViewGeometry geometry = view::view_geometry({0, 0, 1920, 1080}, {100, 100});
  for (const auto& [id, motion] : crowd.motions) {
    const paint::Point feet = geometry.feet({motion.point.x, motion.point.y});
    painter.fill_rect({feet.x - 12, feet.y - 46, feet.x + 12, feet.y - 43}, paint::argb(0xC0101010));
    painter.fill_rect({feet.x - 11, feet.y - 45, feet.x + static_cast<float>(id % 22) - 11, feet.y - 44},
                      paint::argb(0xFFE04030));
  }
}

void PaintFigures(benchmark::State& state) {
  const Gui gui;
  const Crowd crowd;
  const figures::MapScene scene = crowd.scene();
  std::size_t vertices = 0;
  for (auto _ : state) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    {
      paint::DrawListPainter painter(list, paint::Rect{0, 0, 1920, 1080}, 1.0f);
      figures::paint_mobs(painter, scene);
      paint_life_bars(painter, crowd);
    }
    vertices = static_cast<std::size_t>(list.VtxBuffer.Size);
    benchmark::DoNotOptimize(list.VtxBuffer.Data);
    ImGui::EndFrame();
  }
  state.counters["vertices"] = static_cast<double>(vertices);
  state.SetLabel("200 figures with names and life bars");
}
BENCHMARK(PaintFigures)->Unit(benchmark::kMillisecond);

}  // namespace
