/*
 * Checks the rules that turn game state into the heads-up bar's texts, colours and gauge widths,
 * then the drawn bar and two selector lists. The rules are called directly with boundary values.
 * The drawn parts run as real ImGui frames: a fixture holds a client snapshot and the GUI state,
 * sweeps the pointer until a widget reports itself hovered, then clicks there and compares the
 * resulting user action.
 */
#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "kit/imgui_harness.hpp"
#include "items/item_maker.hpp"
#include "world/hud/hud_bar.hpp"
#include "world/hud/hud_rules.hpp"
#include "world/skills/selectors.hpp"

namespace ovrid_gui::world::hud {
namespace {

using vocab::UserAction;
using Reading = ovrid_client::client::LatencyMark::Reading;
using namespace std::chrono_literals;

constexpr std::uint32_t GREEN = 0xff50c840;
constexpr std::uint32_t YELLOW = 0xff30c8e8;
constexpr std::uint32_t RED = 0xff4040e0;
constexpr std::uint32_t GREY = 0xff787070;

Reading measured(std::uint32_t ms, std::chrono::milliseconds ago) { return {1, ms, ago}; }

// Silence outranks the time: 50 ms would be green, but after 25 s without an answer it turns red.
// The bounds belong to the slower colour, so 80 is already yellow and 200 already red. A reading
// without a time stays grey at 3 s and still turns red at 30 s.
TEST(PingLook, ColourAndTextByResponseTimeAndSilence) {
  struct Case {
    std::optional<Reading> reading;
    PingLook expected;
  };
  const Case cases[] = {
      {std::nullopt, {"-- ms", GREY}},
      {measured(50, 25s), {"25 秒无响应", RED}},
      {measured(50, 24s + 999ms), {"50 ms", GREEN}},  // whole seconds: exactly 24 is not silence yet
      {measured(79, 1s), {"79 ms", GREEN}},
      {measured(80, 1s), {"80 ms", YELLOW}},
      {measured(199, 1s), {"199 ms", YELLOW}},
      {measured(200, 1s), {"200 ms", RED}},
      {Reading{0, 0, 3s}, {"-- ms", GREY}},
      {Reading{0, 0, 30s}, {"30 秒无响应", RED}},
  };
  for (const Case& c : cases) EXPECT_EQ(ping_look(c.reading), c.expected) << c.expected.text;
}

// The width is value / maximum × full width, rounded and capped: 500 of 300 gives 64, not 107. A
// maximum of 0 gives an empty gauge, so it needs handling apart from the ratio.
TEST(Gauge, FillsByRatioUpToTheWholeAndNothingWithoutAMaximum) {
  EXPECT_EQ(gauge_fill_width(0, 0, 64), 0);
  EXPECT_EQ(gauge_fill_width(500, 300, 64), 64);
  EXPECT_EQ(gauge_fill_width(120, 300, 64), 26);  // 25.6
  EXPECT_EQ(gauge_fill_width(1, 128, 64), 1);     // a half rounds away from zero
  EXPECT_EQ(gauge_tooltip("HP", 120, 300), "HP 120/300");
  EXPECT_EQ(gauge_tooltip("HP", 0, 0), "HP 0/0");
}

// 128 to 159 is the accepted class range, tested at both ends and one step outside each. 140 lies
// inside it, so its refusal comes from the item being in slot 0 instead of 1.
TEST(ShowsMerle, OnlyAMerleClassWithTheMerleInSlotOne) {
  ovrid_client::world::Inventory with;
  with[1] = items::test::make_item({.group = 13, .index = 5, .slot = 1});
  ovrid_client::world::Inventory elsewhere;
  elsewhere[0] = items::test::make_item({.group = 13, .index = 5});
  EXPECT_TRUE(shows_merle(128, with));
  EXPECT_TRUE(shows_merle(159, with));
  EXPECT_FALSE(shows_merle(160, with));
  EXPECT_FALSE(shows_merle(0x7f, with));
  EXPECT_FALSE(shows_merle(140, elsewhere));
}

class HudBarTest : public test::ImGuiHarness {
 protected:
  void SetUp() override {
    ImGuiHarness::SetUp();
    auto& own = snapshot.own_character.emplace();
    own.name = "Aria";
    own.level = 50;
    own.hp = own.max_hp = 100;
  }
  std::optional<UserAction> bar(test::FrameEvents events = {}) {
    std::optional<UserAction> action;
    frame(events, [&](input::FrameInput&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 40});
      ImGui::Begin("hud", nullptr, ImGuiWindowFlags_NoDecoration);
      hud_bar({snapshot, std::nullopt, switches, {}}, gui, action);
      ImGui::End();
    });
    return action;
  }
  // Where along the bar the widget of this label lies, found by hovering.
  std::optional<ImVec2> find(const char* label) {
    // ImGui seeds a widget's id with its window's id, so this hash matches only labels placed
    // directly in the window that bar() names "hud"; a pushed id in between would change it.
    const ImGuiID id = ImHashStr(label, 0, ImHashStr("hud"));
    for (float y = 6; y < 40; y += 4) {
      for (float x = 1; x < 800; x += 3) {
        (void)bar({{}, {}, ImVec2{x, y}, -1});
        if (ImGui::GetCurrentContext()->HoveredIdPreviousFrame == id) return ImVec2{x, y};
      }
    }
    return std::nullopt;
  }
  // ImGui buttons fire on release by default, so the press frame's result is dropped and the
  // action is taken from the second frame, at the same point.
  std::optional<UserAction> click(ImVec2 at) {
    (void)bar({{}, {}, at, 0});
    return bar({{}, {}, at, -1});
  }

  ovrid_client::client::ClientState snapshot;
  Switches switches;
  // gui is built from *side.client, and members are initialised in declaration order, so side has
  // to stay above it.
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
};

TEST_F(HudBarTest, EachSwitchRaisesItsToggle) {
  struct Case {
    const char* label;
    UserAction expected;
  };
  const Case cases[] = {{"自动攻击", vocab::action::ToggleAutoHunt{}},
                        {"PK", vocab::action::TogglePk{}},
                        {"音乐", vocab::action::ToggleMusic{}},
                        {"声音", vocab::action::ToggleSound{}}};
  for (const Case& c : cases) {
    const auto at = find(c.label);
    ASSERT_TRUE(at) << c.label;
    EXPECT_EQ(click(*at), c.expected) << c.label;
  }
  EXPECT_FALSE(switches.music) << "the bar does not flip a switch itself";
}

TEST_F(HudBarTest, WithoutTheMerleAPendingTargetChoiceEnds) {
  gui.hud.pet_targeting = true;
  snapshot.own_character->class_byte = 130;
  (void)bar();
  EXPECT_FALSE(gui.hud.pet_targeting);
}

class SelectorRows : public HudBarTest {
 protected:
  template <class Body>
  void rows_frame(ImVec2 pointer, int button, Body body) {
    frame({{}, {}, pointer, button}, [&](input::FrameInput&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({300, 300});
      ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoDecoration);
      body();
      ImGui::End();
    });
  }
  // The middle of each row, top to bottom, found by hovering down the list.
  template <class Body>
  std::vector<float> row_middles(Body body) {
    // Each entry is a hovered id with its first and last y. Heights that hover nothing are
    // skipped, and a row hovered from y 10 to 25 gives 17.5.
    std::vector<std::pair<ImGuiID, std::pair<float, float>>> runs;
    for (float y = 0; y < 300; y += 1) {
      rows_frame({40, y}, -1, body);
      const ImGuiID hovered = ImGui::GetCurrentContext()->HoveredIdPreviousFrame;
      if (hovered == 0) continue;
      if (runs.empty() || runs.back().first != hovered) runs.push_back({hovered, {y, y}});
      runs.back().second.second = y;
    }
    std::vector<float> middles;
    for (const auto& run : runs) middles.push_back((run.second.first + run.second.second) / 2);
    return middles;
  }
  template <class Body>
  void click_row(float y, Body body) {
    // The pointer arrives first without a button, then presses, then releases. Nothing is
    // returned, so the body has to keep its result in a captured variable.
    for (const int button : {-1, 0, -1}) rows_frame({40, y}, button, body);
  }
};

TEST_F(SelectorRows, TheFirstThreeStancesCommandAndTheFourthStartsTargeting) {
  std::optional<UserAction> action;
  const auto rows = [&] {
    // Only a real action is stored; assigning the result of each frame would wipe it on the next
    // empty one.
    if (auto a = skills::merle_commands_window(gui, 3)) action = a;
  };
  const auto middles = row_middles(rows);
  ASSERT_EQ(middles.size(), 4u);
  click_row(middles[3], rows);
  EXPECT_EQ(action, std::nullopt);
  EXPECT_TRUE(gui.hud.pet_targeting);
  ASSERT_EQ(gui.log.size(), 1u);
  EXPECT_EQ(gui.log[0].text, "点击要让伯劳攻击的怪物，右键取消");
  click_row(middles[1], rows);
  EXPECT_EQ(action, (UserAction{vocab::action::PetCommand{std::nullopt, 1}}));
  EXPECT_FALSE(gui.hud.pet_targeting);
}

TEST_F(SelectorRows, SkillRowsGiveTheirChoice) {
  const std::vector<skills::SkillInfo> attacks{*skills::SkillInfo::by_number(4), *skills::SkillInfo::by_number(24)};
  const skills::SelfLists self{ovrid_client::data::available_assist_skills(0x40, std::vector<std::uint8_t>{26}), {}, true};
  std::optional<skills::SkillChoice> picked;
  const auto rows = [&] {
    if (auto p = skills::skill_picker_window(gui, attacks, self, {}, {})) picked = p;
  };
  const auto middles = row_middles(rows);
  ASSERT_EQ(middles.size(), 5u);  // normal attack, two skills, one assist, teleport
  // Index 2 is the second listed attack, number 24, because index 0 is the normal attack, which is
  // an Attack without a number.
  click_row(middles[2], rows);
  EXPECT_EQ(picked, (skills::SkillChoice{skills::choice::Attack{24}}));
  click_row(middles[4], rows);
  EXPECT_EQ(picked, (skills::SkillChoice{skills::choice::Teleport{}}));
  click_row(middles[0], rows);
  EXPECT_EQ(picked, (skills::SkillChoice{skills::choice::Attack{}}));
}

}  // namespace
}  // namespace ovrid_gui::world::hud
