// The fonts as the first frame and a zoom change build them: every size with every character of
// the repertoire laid out and none drawn; and a frame that first shows a screen of 200 new
// ideographs, whose glyphs are drawn before it is rendered.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "fonts/atlas.hpp"

namespace {

namespace fonts = ovrid_gui::fonts;

void InstallFonts(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  const float pixels_per_point = static_cast<float>(state.range(0)) / 2.0f;
  for (auto _ : state) {
    fonts::install(pixels_per_point);
    benchmark::DoNotOptimize(ImGui::GetIO().Fonts->Fonts.Data);
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(InstallFonts)->Arg(2)->Arg(3)->ArgName("ppp_x2")->Unit(benchmark::kMillisecond);

void FirstFrameOfNewGlyphs(benchmark::State& state) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {800, 600};
  io.DeltaTime = 1.0f / 30;
  std::string text;
  for (char32_t c = 0x6000; c < 0x6000 + 200; ++c) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
    if ((c & 15) == 15) text += '\n';
  }
  const fonts::PatchSink sink = [](const fonts::TexelPatch& patch) { benchmark::DoNotOptimize(patch.alpha.data()); };
  for (auto _ : state) {
    state.PauseTiming();
    fonts::install(1.0f);
    state.ResumeTiming();
    ImGui::NewFrame();
    ImGui::GetForegroundDrawList()->AddText(fonts::at(13), 13, {10, 10}, 0xFFFFFFFF, text.c_str());
    ImGui::Render();
    benchmark::DoNotOptimize(fonts::resolve_glyphs(*ImGui::GetDrawData(), sink));
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(FirstFrameOfNewGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
