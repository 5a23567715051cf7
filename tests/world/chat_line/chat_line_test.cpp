/*
 * Plays whole frames of key presses, typed text and mouse clicks into the chat line and checks the
 * action each frame returns together with the state left in gui. Every step passes through
 * show_chat_input, which reads the frame's input and changes the open flag, text, target and
 * history in gui.hud.chat_line. ImGui moves the keyboard focus a frame after it is asked to, so
 * many tests run an empty step before the next key or text. The state lasts from step to step
 * within a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "world/chat_line/chat_input.hpp"
#include "world/gui_fixture.hpp"
#include "kit/imgui_harness.hpp"
#include "input/chat_fields.hpp"
#include "input/focus.hpp"

namespace ovrid_gui::world::chat_line {
namespace {

using vocab::UserAction;

constexpr paint::Rect STRIP{0, 560, 800, 590};

class ChatLineTest : public test::ImGuiHarness {
 protected:
  // Runs the line for one frame with these events; its action, if any.
  std::optional<UserAction> step(test::FrameEvents events = {}) {
    // Starts empty for each frame, so an action from an earlier step cannot be taken for a new
    // one.
    std::optional<UserAction> action;
    frame(events, [&](input::FrameInput& keys) { action = show_chat_input(STRIP, gui, keys); });
    return action;
  }
  // The events are keys, text, mouse position and mouse button; -1 stands for no button, since 0
  // is a real click.
  std::optional<UserAction> press(SDL_Keycode code) { return step({{key(code)}, {}, {}, -1}); }
  std::optional<UserAction> type(std::string text) { return step({{}, std::move(text), {}, -1}); }

  // Enter, and the frame in which the message field takes the focus.
  void open_line() {
    EXPECT_EQ(press(SDLK_RETURN), std::nullopt);
    EXPECT_EQ(step(), std::nullopt);
    // A failed ASSERT leaves this helper but not the calling test, which would go on with a closed
    // or unfocused line.
    ASSERT_TRUE(gui.hud.chat_line.open);
    ASSERT_EQ(input::focused_widget(), input::chat_message_field());
  }

  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
};

TEST_F(ChatLineTest, EnterOpensTypingAndEnterSaysTheTrimmedLine) {
  EXPECT_EQ(step(), std::nullopt);
  EXPECT_FALSE(gui.hud.chat_line.open);
  open_line();
  (void)type("  hello ");
  (void)type("你好");  // committed by the input method as UTF-8
  EXPECT_EQ(gui.hud.chat_line.text, "  hello 你好");
  // The spaces in front are cut when the line is sent, not while it is typed: the field still held
  // them above. The history keeps the trimmed form.
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Say{"hello 你好"}}));
  EXPECT_FALSE(gui.hud.chat_line.open);
  EXPECT_EQ(gui.hud.chat_line.text, "");
  EXPECT_EQ(gui.hud.chat_line.history.entries().front(), "hello 你好");
  // The Enter that sent the line must not open it again in the following frame.
  EXPECT_EQ(step(), std::nullopt);
  EXPECT_FALSE(gui.hud.chat_line.open);
}

TEST_F(ChatLineTest, UpShowsTheLastLineAndDownGivesTheTypedTextBack) {
  open_line();
  (void)type("first");
  (void)press(SDLK_RETURN);
  open_line();
  (void)type("draft");
  (void)press(SDLK_UP);
  // Up replaces the field's text with the history line but keeps the unsent draft aside, so Down
  // past the newest entry can bring it back.
  EXPECT_EQ(gui.hud.chat_line.text, "first");
  (void)step();
  (void)press(SDLK_DOWN);
  EXPECT_EQ(gui.hud.chat_line.text, "draft");
  (void)step();
  // What the field shows is what is sent.
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Say{"draft"}}));
}

TEST_F(ChatLineTest, ATargetMakesAWhisperButACommandIsStillSaid) {
  // The padding is cut from the name that is sent, but the stored target keeps it, as the last
  // check shows.
  gui.hud.chat_line.whisper_target = " Bob ";
  open_line();
  (void)type("hi");
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Whisper{"Bob", "hi"}}));
  open_line();
  (void)type("/move 10 20");
  // A line starting with a slash goes out as Say even with a target set; as a whisper it would
  // reach Bob as text.
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Say{"/move 10 20"}}));
  EXPECT_EQ(gui.hud.chat_line.whisper_target, " Bob ") << "the target stays between lines";
}

TEST_F(ChatLineTest, TabMovesToTheTargetWhereUpAndDownCycleTheWhisperers) {
  gui.chat.whisper_partners = {"Cid", "Bea", "Al"};  // newest first
  open_line();
  (void)press(SDLK_TAB);
  (void)step();
  ASSERT_EQ(input::focused_widget(), input::chat_target_field());
  // Each key gets a second frame, so the target field has run with its new text before the next
  // key arrives.
  const auto target_after = [&](SDL_Keycode code) {
    (void)press(code);
    (void)step();
    return gui.hud.chat_line.whisper_target;
  };
  // The cycle holds the three names and one empty entry. Up goes from the newest to the oldest and
  // then to no target, and Down steps back from there to Al.
  EXPECT_EQ(target_after(SDLK_UP), "Cid");
  EXPECT_EQ(target_after(SDLK_UP), "Bea");
  EXPECT_EQ(target_after(SDLK_UP), "Al");
  EXPECT_EQ(target_after(SDLK_UP), "");
  EXPECT_EQ(target_after(SDLK_DOWN), "Al");
  (void)press(SDLK_TAB);
  (void)step();
  EXPECT_EQ(input::focused_widget(), input::chat_message_field());
  (void)type("yo");
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Whisper{"Al", "yo"}}));
}

TEST_F(ChatLineTest, AClickElsewhereClosesTheLineAndKeepsTheUnsentText) {
  open_line();
  (void)type("unsent");
  (void)step({{}, {}, ImVec2{400, 100}, 0});
  // The click at y 100 is far above the strip, which starts at 560. The draft survives the
  // closing, but the history takes in only lines that were sent.
  EXPECT_FALSE(gui.hud.chat_line.open);
  EXPECT_EQ(gui.hud.chat_line.text, "unsent");
  EXPECT_TRUE(gui.hud.chat_line.history.entries().empty());
}

TEST_F(ChatLineTest, EnterDoesNotOpenTheLineWhileAnotherFieldOrADialogTakesTheKeyboard) {
  std::string other;
  frame({}, [&](input::FrameInput&) {
    ImGui::Begin("other");
    ImGui::SetKeyboardFocusHere();
    ImGui::InputText("##other", other.data(), 1);
    ImGui::End();
  });
  std::optional<UserAction> action;
  // ImGui drops the focus of a field that is not submitted in a frame, so this lambda draws the
  // other field every time. The same window and label give it the same id, which carries the focus
  // over from the first frame.
  const auto with_other = [&](test::FrameEvents events) {
    frame(events, [&](input::FrameInput& keys) {
      ImGui::Begin("other");
      char buffer[8] = "";
      ImGui::InputText("##other", buffer, sizeof buffer);
      ImGui::End();
      action = show_chat_input(STRIP, gui, keys);
    });
  };
  with_other({});
  ASSERT_FALSE(input::no_widget_focused());
  with_other({{key(SDLK_RETURN)}, {}, {}, -1});
  EXPECT_FALSE(gui.hud.chat_line.open);

  // The other field is no longer drawn from here on, which leaves the open guild question as the
  // reason why Enter is refused.
  gui.social.guild_leave_asked = true;
  (void)step();
  (void)press(SDLK_RETURN);
  EXPECT_FALSE(gui.hud.chat_line.open);
}

TEST_F(ChatLineTest, AWhisperRequestFromTheMenuOpensTheLineAtOnce) {
  gui.hud.chat_line.whisper_target = "Bob";
  // The request is used up by the frame that opens the line. If it stayed set, the line would be
  // forced open again after it was closed.
  gui.hud.chat_line.focus_requested = true;
  (void)step();
  EXPECT_TRUE(gui.hud.chat_line.open);
  EXPECT_FALSE(gui.hud.chat_line.focus_requested);
  (void)step();
  (void)type("hey");
  EXPECT_EQ(press(SDLK_RETURN), (UserAction{vocab::action::Whisper{"Bob", "hey"}}));
}

TEST_F(ChatLineTest, TheTabFilterSeesTheFocusedChatField) {
  EXPECT_FALSE(input::chat_input_focused());
  open_line();
  EXPECT_TRUE(input::chat_input_focused());
}

}  // namespace
}  // namespace ovrid_gui::world::chat_line
