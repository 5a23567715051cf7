// One frame of 3,000 character-grid pictures (the built-in looks in turn, at 2 points per cell)
// painted through the draw-list painter on a GUI context without a window: the cost of building
// the frame's vertices, which is what a crowded world view pays before the GPU sees anything.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "arts/builtin_looks.hpp"
#include "paint/draw_list_painter.hpp"

namespace {

namespace arts = ovrid_gui::arts;
namespace paint = ovrid_gui::paint;

constexpr int PICTURES = 3000;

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

void PaintPictures(benchmark::State& state) {
  const Gui gui;
  std::size_t cells = 0;
  for (auto _ : state) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    {
      paint::DrawListPainter painter(list, paint::Rect{0, 0, 1920, 1080}, 1.0f);
      for (int i = 0; i < PICTURES; ++i) {
        const arts::Look& look = arts::MOB_LOOKS[static_cast<std::size_t>(i) % arts::MOB_LOOKS.size()].look;
        const paint::Point at{static_cast<float>(i % 60) * 32.0f, static_cast<float>(i / 60) * 21.0f};
        arts::paint_picture_whole(painter, at, look.rows, look.palette, 2.0f, i % 2 == 1);
      }
    }
    cells = static_cast<std::size_t>(list.VtxBuffer.Size) / 4;
    benchmark::DoNotOptimize(list.VtxBuffer.Data);
    ImGui::EndFrame();
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.SetLabel("one frame of 3000 pictures");
}
BENCHMARK(PaintPictures)->Unit(benchmark::kMillisecond);

}  // namespace
