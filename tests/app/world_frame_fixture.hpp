#pragma once
// The frame update with a character in the world, on a GUI context without a window, against a
// client whose session side the test plays. Time is the frame's own, chosen by the test. The
// fixture's steps are compiled once, in world_frame_fixture.cpp.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "client_harness.hpp"
#include "kit/temp_folder.hpp"
#include "world/gui_fixture.hpp"

struct ImGuiContext;

namespace ovrid_gui::app::world_frame_test {

using vocab::ActionOutcome;
using vocab::UserAction;
using world::GuiState;
using npc::OpenNpcWindow;
using ovrid_client::client::ClientState;
using vocab::GateMove;
using vocab::PickUpResult;
using namespace vocab;

namespace client = ovrid_client::client;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test::Effect;
using test::gold;
using test::line;
using test::nothing;
using test::red;

class WorldFrame : public testing::TempDirTest {
 protected:
  WorldFrame();
  ~WorldFrame() override;

  static void SetUpTestSuite();
  static void TearDownTestSuite();

  void SetUp() override;

  // A new application with a session over the test's client, and no states file.
  void make_app();

  void publish(ClientState state);

  static client::OwnCharacter own(std::string name);
  static ClientState in_world(std::optional<std::string> own_name);
  static ClientState character_list();

  // One frame at `after` past the test's start.
  shell::Frame frame(Clock::duration after = {});

  // The character in the world with its interface state.
  GuiState& enter();

  void post(ActionOutcome outcome);

  [[nodiscard]] config::Char saved(std::string_view name) const;

  static inline ImGuiContext* gui_context_ = nullptr;
  shell::Context context_{gui_context_};
  const Clock::time_point t0 = Clock::now();
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  testing::FakeSystem system_;
  std::unique_ptr<App> app;
};

}  // namespace ovrid_gui::app::world_frame_test
