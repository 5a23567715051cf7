// One effect built into a reused canvas, as the world view does for every running effect in both
// of a frame's passes: every kind at half its run, with a target 68 points away; the nova release
// and the light of life at their largest, and a nova charge at level 12.
// Aim: under 50 µs per effect.

#include <benchmark/benchmark.h>

#include <cstdint>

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

// The charge at level 12 at one point of its first three seconds (t in milliseconds), so the
// slowest point of the run shows, not only the average.
void BuildChargeAt(benchmark::State& state) {
  casts::EffectCells canvas;
  const float t = static_cast<float>(state.range(0)) / 1000.0f;
  casts::nova::paint_charge(canvas, t, 12);  // the canvas grows once
  for (auto _ : state) {
    casts::nova::paint_charge(canvas, t, 12);
    benchmark::DoNotOptimize(canvas.cells().data());
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(canvas.size());
}
BENCHMARK(BuildChargeAt)->DenseRange(0, 3000, 100)->ArgName("t_ms")->Unit(benchmark::kMicrosecond);

}  // namespace
