// One effect built into a reused canvas, as the world view does for every running effect in both
// of a frame's passes: every kind at half its run, with a target 68 points away; the nova release
// and the light of life at their largest, and a nova charge at level 12.
// Aim: under 50 µs per effect.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "casts/nova/charge.hpp"
#include "casts/paint_cast.hpp"

namespace {

namespace casts = ovrid_gui::casts;

void BuildCast(benchmark::State& state) {
  const auto kind = static_cast<std::uint8_t>(state.range(0));
  const auto variant = static_cast<std::uint8_t>(state.range(1));
  casts::EffectCells canvas;
  casts::paint_cast(canvas, kind, variant, 0.5f, 64.0f, 24.0f, 0.5f);  // the canvas grows once
  for (auto _ : state) {
    casts::paint_cast(canvas, kind, variant, 0.5f, 64.0f, 24.0f, 0.5f);
    benchmark::DoNotOptimize(canvas.cells().data());
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(canvas.size());
}

void EveryKind(benchmark::internal::Benchmark* bench) {
  for (std::int64_t kind = 0; kind < casts::CAST_KIND_COUNT; ++kind) {
    const std::int64_t variant = kind == 4 ? 12 : kind == 15 ? 3 : 0;
    bench->Args({kind, variant});
  }
  // The kinds with more drawings: each of their other variants.
  for (const std::int64_t variant : {0, 1, 2}) bench->Args({15, variant});
  for (const std::int64_t variant : {1, 2, 3, 4, 5}) bench->Args({19, variant});
  bench->Args({21, 1});
}
BENCHMARK(BuildCast)->Apply(EveryKind)->ArgNames({"kind", "variant"})->Unit(benchmark::kMicrosecond);

void BuildCharge(benchmark::State& state) {
  casts::EffectCells canvas;
  float t = 0.0f;
  for (auto _ : state) {
    casts::nova::paint_charge(canvas, t, 12);
    t = t < 3.0f ? t + 0.016f : 0.0f;
    benchmark::DoNotOptimize(canvas.cells().data());
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(canvas.size());
}
BENCHMARK(BuildCharge)->Unit(benchmark::kMicrosecond);

// The charge at level 12 through its first three seconds as the frames of a 60 Hz screen meet it,
// one after the other, each call timed on its own: worst_us is the slowest point of the run (the
// median of its calls over the passes), mean_us the average.
void BuildChargeRun(benchmark::State& state) {
  constexpr int POINTS = 180;
  casts::EffectCells canvas;
  std::vector<std::vector<double>> samples(POINTS);
  for (auto _ : state) {
    for (int i = 0; i < POINTS; ++i) {
      const auto start = std::chrono::steady_clock::now();
      casts::nova::paint_charge(canvas, static_cast<float>(i) / 60.0f, 12);
      benchmark::DoNotOptimize(canvas.cells().data());
      benchmark::ClobberMemory();
      samples[static_cast<std::size_t>(i)].push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  double worst = 0, total = 0;
  for (std::vector<double>& at : samples) {
    std::ranges::sort(at);
    worst = std::max(worst, at[at.size() / 2]);
    for (const double t : at) total += t;
  }
  state.counters["worst_us"] = worst;
  state.counters["mean_us"] = total / static_cast<double>(POINTS * samples[0].size());
}
BENCHMARK(BuildChargeRun)->Unit(benchmark::kMillisecond);

}  // namespace
