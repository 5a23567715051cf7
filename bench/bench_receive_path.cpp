// Received frames with 200 monsters in view: through the session alone, and the whole way from a
// loopback socket through the reader, the session and the snapshot publication. Frames per second.
// The session alone is measured twice: a run of the rig for each frame (which adds the rig's own
// cost, about as much as the session's) and the whole batch in one run, the reference to compare
// the whole way with. The whole way also counts the process's CPU time per frame (cpu_us): the
// reader, the session, the publication and the snapshots the client builds while it waits.

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "server_crypto.hpp"
#include "session_rig.hpp"
#include "session_support.hpp"
#include "view_messages.hpp"
#include "world_session.hpp"

namespace {

using namespace ovrid_client;
using namespace ovrid_client::test;
using namespace ovrid_client::test::script;

constexpr std::size_t IN_VIEW = 200;
constexpr std::size_t BATCH = 2000;

std::vector<view::MonsterSpec> monsters() {
  std::vector<view::MonsterSpec> specs;
  for (std::size_t n = 0; n < IN_VIEW; ++n) {
    specs.push_back({static_cast<ObjectId>(view::MONSTER + n), view::SPIDER, static_cast<std::uint8_t>(100 + n % 50),
                     static_cast<std::uint8_t>(100 + n / 50)});
  }
  return specs;
}

// Moves, life bars and damage on the monsters in view, as a fight streams them.
std::vector<ServerFrame> traffic() {
  std::vector<ServerFrame> frames;
  for (std::size_t n = 0; n < BATCH; ++n) {
    const auto id = static_cast<ObjectId>(view::MONSTER + n % IN_VIEW);
    switch (n % 3) {
      case 0: frames.push_back(view::object_moved(id, static_cast<std::uint8_t>(90 + n % 60), 120)); break;
      case 1: frames.push_back(view::life_bar(id, static_cast<std::uint16_t>(n), static_cast<std::uint8_t>(1 + n % 99), 1000u + static_cast<std::uint32_t>(n))); break;
      default: frames.push_back(view::damage(id, static_cast<std::uint16_t>(n % 500))); break;
    }
  }
  return frames;
}

proto::Frame opened(const ServerFrame& frame) { return proto::Frame{frame.kind, frame.body}; }

// A session in the world with the monsters in view, and the traffic as the session takes it.
std::vector<proto::Frame> session_in_view(SessionRig& rig) {
  rig.fresh_session();
  rig.enter_state(7);
  const auto specs = monsters();
  (void)rig.run(rig.session().handle_frame(opened(view::monsters_in_view(specs))));
  std::vector<proto::Frame> frames;
  for (const ServerFrame& frame : traffic()) frames.push_back(opened(frame));
  return frames;
}

void BM_SessionFramesAlone(benchmark::State& state) {
  SessionRig rig;
  const std::vector<proto::Frame> frames = session_in_view(rig);
  for (auto _ : state) {
    for (const proto::Frame& frame : frames) benchmark::DoNotOptimize(rig.run(rig.session().handle_frame(frame)));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames.size()));
}
BENCHMARK(BM_SessionFramesAlone)->Unit(benchmark::kMillisecond);

void BM_SessionFramesOneRun(benchmark::State& state) {
  SessionRig rig;
  const std::vector<proto::Frame> frames = session_in_view(rig);
  client::Session& session = rig.session();
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.run([&]() -> asio::awaitable<int> {
      for (const proto::Frame& frame : frames) benchmark::DoNotOptimize(co_await session.handle_frame(frame));
      co_return 0;
    }()));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames.size()));
}
BENCHMARK(BM_SessionFramesOneRun)->Unit(benchmark::kMillisecond);

void BM_ReceivePathWhole(benchmark::State& state) {
  ScriptedServer server;
  auto steps = enter_world_steps();
  const auto specs = monsters();
  steps.push_back(send(view::monsters_in_view(specs)));
  server.script(steps);
  TestClient client{world_config(server.port())};
  (void)client.wait_snapshot([](const client::ClientState& s) { return s.monsters.size() == IN_VIEW; });
  const auto frames = traffic();
  // Framed once, written in one piece, so that the server's own framing stays out of the figure.
  Bytes wire;
  for (const ServerFrame& frame : frames) {
    const auto bytes = frame.kind == proto::FrameKind::C1 ? server.crypto().c1_frame(frame.body)
                                                          : server.crypto().c2_frame(frame.body);
    wire.insert(wire.end(), bytes.begin(), bytes.end());
  }
  int round = 0;
  const auto process_cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  };
  const double cpu_before = process_cpu();
  for (auto _ : state) {
    // The batch ends by moving the first monster to a tile the traffic never uses.
    const auto end_x = static_cast<std::uint8_t>(200 + round++ % 50);
    server.script({send_raw(wire, "traffic"), send(view::object_moved(view::MONSTER, end_x, 120))});
    (void)client.wait_snapshot([end_x](const client::ClientState& s) {
      return !s.monsters.empty() && s.monsters.front().x == end_x;
    });
  }
  const double frames_done = static_cast<double>(state.iterations()) * static_cast<double>(frames.size() + 1);
  state.counters["cpu_us"] = (process_cpu() - cpu_before) / frames_done;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames.size()));
  server.script({close()});
}
BENCHMARK(BM_ReceivePathWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
