// The select screen and its windows on a GUI context without a window, fed synthetic input.

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "app/fonts.hpp"
#include "select/character_select.hpp"
#include "select/select_rules.hpp"

namespace ovrid_gui::select {

using vocab::SelectAction;

namespace {

namespace action = vocab::action;

CharacterEntry entry(std::string name, std::uint8_t slot, std::uint16_t level = 10) {
  CharacterEntry e;
  e.name = std::move(name);
  e.slot = slot;
  e.level = level;
  return e;
}

// The same size as in the layout tests, so their numbers hold here: card centres at 80, 240, 400,
// 560 and 720, and the foot line at 456.
constexpr Rect screen_area{0, 0, 800, 600};

// The GUI context is shared by the whole suite, while the screen state, entering name and list are
// new for each test because GoogleTest builds a new fixture object every time. Pointer, key and
// focus state inside the context therefore carries over between tests.
class SelectFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gui_ = ImGui::CreateContext();
    app::install_fonts();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing its settings file, which could carry window state from
    // one run into the next.
    io.IniFilename = nullptr;
    // Maps each ImGui key to its own number, so that frame() can index KeysDown directly with an
    // ImGuiKey.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_); }

  // The double click test ends with the button held. The idle frames here run with the button up,
  // so the shared context sees the release before the next test begins.
  void SetUp() override {
    ImGui::GetIO().MouseDown[0] = false;
    frame();  // the screen's windows exist from here on, so the pointer can hover them
    frame();
  }

  // One frame with the pointer at `mouse`; `keys` are held in this frame only.
  std::optional<SelectAction> frame(ImVec2 mouse = {-1000, -1000}, bool button_down = false,
                                    std::vector<ImGuiKey> keys = {}) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen_area.right, screen_area.bottom};
    // The fixed step makes timing independent of the machine: a press, release and press span two
    // steps, about 33 ms, well inside ImGui's double click time.
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = button_down;
    // Keys are cleared on every frame, so a key counts as released in the next frame that does not
    // name it.
    for (bool& down : io.KeysDown) down = false;
    for (ImGuiKey key : keys) io.KeysDown[key] = true;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("central", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    auto action = character_select(screen_, entering_, list_, screen_area, 1.0);
    ImGui::End();
    ImGui::Render();
    return action;
  }

  // A press and release at `at`; the action of the press frame, else of the release frame.
  std::optional<SelectAction> click(ImVec2 at) {
    // The pointer rests on the spot for a frame before the press, so the item is already hovered.
    // Cards answer to the press and ordinary ImGui buttons to the release, hence the two results.
    frame(at);
    auto pressed = frame(at, true);
    auto released = frame(at);
    return pressed ? pressed : released;
  }

  // The second frame releases the key, so pressing the same key again counts as a new press and
  // not as one held down. It also catches an action that arrives a frame late.
  std::optional<SelectAction> press(ImGuiKey key) {
    auto action = frame({-1000, -1000}, false, {key});
    auto after = frame();
    return action ? action : after;
  }

  // Typed into the field that has the keyboard focus.
  void type(const char* text) {
    // The text only waits in ImGui's input queue until a frame runs, and it is lost on a field
    // without focus, so open the window and run a frame before typing.
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame();
  }

  // Forty points above the foot line is the middle of the 80 point figure. The index is a place on
  // the screen, not a position in the list or a slot.
  static ImVec2 card_point(std::size_t i) {
    const auto places = card_rects(screen_area);
    return {places[i].foot_x, places[i].foot_y - 40};
  }
  static ImVec2 button_point(RowButton button) {
    const auto corner = row_button_corners(screen_area)[static_cast<std::size_t>(button)];
    return {corner[0] + 50, corner[1] + 15};
  }

  static inline ImGuiContext* gui_ = nullptr;
  SelectScreen screen_;
  std::optional<std::string> entering_;
  // The list is out of slot order on purpose: the cards read Alpha, Bravo, Delta from the left.
  // Delta has slot 3 but stands in place 2, as places are filled without gaps, which leaves places
  // 3 and 4 vacant. Alpha's level of 230 is too high for deleting.
  std::vector<CharacterEntry> list_{entry("Bravo", 1), entry("Alpha", 0, 230), entry("Delta", 3)};
};

TEST_F(SelectFrame, AClickChoosesACardAndClearsTheNotice) {
  screen_.notice = "现在不能进入";
  EXPECT_FALSE(click(card_point(1)));
  EXPECT_EQ(screen_.chosen_name, "Bravo");
  EXPECT_EQ(screen_.notice, std::nullopt);
}

// The first click only chooses. The second press enters at once, without waiting for its release.
TEST_F(SelectFrame, ADoubleClickChoosesAndEnters) {
  const ImVec2 at = card_point(2);
  frame(at);
  frame(at, true);
  frame(at);
  EXPECT_EQ(screen_.chosen_name, "Delta");
  const auto second = frame(at, true);
  ASSERT_TRUE(second);
  EXPECT_EQ(std::get<action::EnterWorld>(*second).name, "Delta");
}

// Left on the first card stays there. Down and Right both step forward, so the three presses go to
// Bravo, to Delta and then nowhere; Up steps back. With no window open, Escape drops the choice.
TEST_F(SelectFrame, ArrowKeysMoveTheChoiceAndEscapeClearsIt) {
  EXPECT_FALSE(press(ImGuiKey_RightArrow));
  EXPECT_EQ(screen_.chosen_name, "Alpha");
  press(ImGuiKey_LeftArrow);
  EXPECT_EQ(screen_.chosen_name, "Alpha");
  press(ImGuiKey_DownArrow);
  press(ImGuiKey_RightArrow);
  press(ImGuiKey_RightArrow);
  EXPECT_EQ(screen_.chosen_name, "Delta");
  press(ImGuiKey_UpArrow);
  EXPECT_EQ(screen_.chosen_name, "Bravo");
  press(ImGuiKey_Escape);
  EXPECT_EQ(screen_.chosen_name, std::nullopt);
}

// Asking to enter only returns an action. The entering name stays unset in this test, so the
// screen remains usable and the button can ask a second time.
TEST_F(SelectFrame, EnterAndTheEnterButtonEnterWithTheChosenCard) {
  EXPECT_FALSE(press(ImGuiKey_Enter)) << "nothing chosen";
  screen_.chosen_name = "Bravo";
  auto entered = press(ImGuiKey_Enter);
  ASSERT_TRUE(entered);
  EXPECT_EQ(std::get<action::EnterWorld>(*entered).name, "Bravo");
  entered = click(button_point(RowButton::Enter));
  ASSERT_TRUE(entered);
  EXPECT_EQ(std::get<action::EnterWorld>(*entered).name, "Bravo");
}

TEST_F(SelectFrame, WhileEnteringOnlyTheBackButtonWorks) {
  entering_ = "Bravo";
  EXPECT_FALSE(click(card_point(0)));
  EXPECT_EQ(screen_.chosen_name, std::nullopt);
  EXPECT_FALSE(press(ImGuiKey_RightArrow));
  EXPECT_EQ(screen_.chosen_name, std::nullopt);
  // Place 4 is vacant and would open the create window if the screen were interactive.
  EXPECT_FALSE(click(card_point(4)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  const auto back = click(button_point(RowButton::Back));
  ASSERT_TRUE(back);
  EXPECT_TRUE(std::holds_alternative<action::EndSession>(*back));
}

TEST_F(SelectFrame, AVacantPlaceOpensTheCreateWindowWhichSubmitsOnEnter) {
  EXPECT_FALSE(click(card_point(3)));
  ASSERT_TRUE(std::holds_alternative<CreateWindow>(screen_.window));
  // The field takes the keyboard focus while the window is drawn, so this frame must run before
  // anything is typed.
  frame();
  // This reference points into the variant and is valid only until Escape closes the window; the
  // later checks fetch the window anew.
  auto& window = std::get<CreateWindow>(screen_.window);
  EXPECT_TRUE(window.input_focused);
  EXPECT_EQ(window.class_index, 1);
  type(" Bravo ");
  EXPECT_EQ(std::get<CreateWindow>(screen_.window).input, " Bravo ");
  EXPECT_FALSE(press(ImGuiKey_Enter));
  EXPECT_EQ(std::get<CreateWindow>(screen_.window).error, "这个名字已经有人用了");
  EXPECT_EQ(std::get<CreateWindow>(screen_.window).input, " Bravo ") << "a refused name stays in the field";
  press(ImGuiKey_Escape);
  ASSERT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  // Reopening starts with an empty field, so the refused " Bravo " is not in front of the new
  // text.
  click(card_point(4));
  frame();
  type(" Echo ");
  EXPECT_EQ(std::get<CreateWindow>(screen_.window).input, " Echo ");
  const auto created = press(ImGuiKey_Enter);
  ASSERT_TRUE(created);
  EXPECT_EQ(std::get<action::CreateCharacter>(*created), (action::CreateCharacter{"Echo", 1}));
  EXPECT_TRUE(std::get<CreateWindow>(screen_.window).busy);
  EXPECT_FALSE(press(ImGuiKey_Enter)) << "a busy window sends nothing more";
}

// The point (20, 20) lies outside the window, and (400, 300) is the middle of the screen, inside
// it. Busy is set and cleared by hand, as no request is sent here.
TEST_F(SelectFrame, EscapeAndTheBackdropCloseAWindowOnlyWhileItIsNotBusy) {
  open_create_window(screen_);
  frame();
  std::get<CreateWindow>(screen_.window).busy = true;
  press(ImGuiKey_Escape);
  ASSERT_TRUE(std::holds_alternative<CreateWindow>(screen_.window));
  click({20, 20});
  ASSERT_TRUE(std::holds_alternative<CreateWindow>(screen_.window)) << "nor by a click on the backdrop";
  std::get<CreateWindow>(screen_.window).busy = false;
  click({400, 300});
  ASSERT_TRUE(std::holds_alternative<CreateWindow>(screen_.window)) << "a click inside keeps it";
  press(ImGuiKey_Escape);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  open_delete_window(screen_, "Delta");
  frame();
  click({20, 20});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window)) << "a click on the backdrop closes it";
}

// A disabled button swallows the click, so Alpha gets no window at all. In the last check Delta is
// still chosen, so Enter must not reach the select screen behind the window and enter the world
// either.
TEST_F(SelectFrame, TheDeleteButtonOpensTheDeleteWindowOnlyBelowLevel220) {
  screen_.chosen_name = "Alpha";  // level 230
  click(button_point(RowButton::Delete));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  screen_.chosen_name = "Delta";
  screen_.notice = "x";
  click(button_point(RowButton::Delete));
  ASSERT_TRUE(std::holds_alternative<DeleteWindow>(screen_.window));
  EXPECT_EQ(std::get<DeleteWindow>(screen_.window).input, "Delta");
  EXPECT_EQ(screen_.notice, std::nullopt);
  EXPECT_FALSE(press(ImGuiKey_Enter)) << "the delete window has no Enter shortcut";
}

// The same click is tried with five cards and then with four, so only the number of cards can
// explain the difference.
TEST_F(SelectFrame, FiveCardsLeaveNoPlaceToCreate) {
  list_ = {entry("a", 0), entry("b", 1), entry("c", 2), entry("d", 3), entry("e", 4)};
  click(button_point(RowButton::Create));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  list_.pop_back();
  click(button_point(RowButton::Create));
  EXPECT_TRUE(std::holds_alternative<CreateWindow>(screen_.window));
}

}  // namespace
}  // namespace ovrid_gui::select
