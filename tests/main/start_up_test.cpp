/*
 * Checks the decisions made between reading the options and showing the first window: server,
 * window options, embedded icon and font, frame limit, data folder, login prefill, update mode and
 * worker threads. Nearly all are functions of plain values, so the tests compare results for given
 * inputs. The data folder test uses a temporary folder behind a fake system, and the runtime test
 * starts real threads and must stop them before it ends.
 */
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

#include <asio/post.hpp>

#include "app/app.hpp"
#include "app/login_prefill.hpp"
#include "app/session/runtime.hpp"
#include "assets/embedded.hpp"
#include "kit/temp_folder.hpp"
#include "main/start_up.hpp"

namespace ovrid_gui {
namespace {

// Blank text counts as no server at all, but text with anything else in it comes back with its
// outer blanks untouched.
TEST(GivenServer, IsUsedAsTypedUnlessBlank) {
  EXPECT_EQ(main::given_server(std::nullopt), std::nullopt);
  EXPECT_EQ(main::given_server(""), std::nullopt);
  EXPECT_EQ(main::given_server(" \t "), std::nullopt);
  EXPECT_EQ(main::given_server("\u3000"), std::nullopt);  // the blank of Chinese input
  EXPECT_EQ(main::given_server("\u00a0 \u3000"), std::nullopt);
  EXPECT_EQ(main::given_server(" 10.0.0.1:55901 "), " 10.0.0.1:55901 ");
}

TEST(WindowOptions, FullScreenKeepsAnEightHundredBySixHundredWindowForLater) {
  config::Config settings;
  // Full screen carries no size of its own, so inner_size falls back to 800 by 600. A sized window
  // takes its own numbers, and the minimum stays the same in both modes.
  settings.window.size = config::WindowMode::fullscreen();
  const auto full = main::window_options(settings);
  EXPECT_TRUE(full.fullscreen);
  EXPECT_EQ(full.inner_size, (shell::Size{800, 600}));
  EXPECT_EQ(full.min_inner_size, (shell::Size{800, 600}));
  EXPECT_EQ(full.title, "青岚幻纪 v0.2.3");

  settings.window.size = config::WindowMode::sized(1280, 960);
  const auto sized = main::window_options(settings);
  EXPECT_FALSE(sized.fullscreen);
  EXPECT_EQ(sized.inner_size, (shell::Size{1280, 960}));
  EXPECT_EQ(sized.min_inner_size, (shell::Size{800, 600}));
}

TEST(WindowOptions, CarriesTheDecodedIcon) {
  const auto options = main::window_options(config::Config{});
  ASSERT_TRUE(options.icon);
  // The icon is held as something to call; the picture exists only in its result.
  const auto icon = options.icon();
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 512);
  EXPECT_EQ(icon->height, 512);
  // Four bytes per pixel: 512 * 512 * 4 = 1,048,576.
  EXPECT_EQ(icon->rgba.size(), 512u * 512u * 4u);
  EXPECT_EQ(assets::decode_picture(std::span<const unsigned char>()), std::nullopt);
  // Starts like a PNG signature and then goes wrong, so a decoder that looked only at the first
  // bytes would not pass.
  const unsigned char garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_EQ(assets::decode_picture(garbage), std::nullopt);
}

TEST(EmbeddedFont, IsTheWholeTrueTypeFile) {
  const auto font = assets::cjk_font();
  // Fatal on a mismatch, so the indexing below stays within the data.
  ASSERT_EQ(font.size(), 4'033'420u);
  EXPECT_EQ(font[0], 0x00);
  EXPECT_EQ(font[1], 0x01);
  EXPECT_EQ(font[2], 0x00);
  EXPECT_EQ(font[3], 0x00);
}

TEST(ExitAfterFrames, TakesOnlyAPositiveCount) {
  EXPECT_EQ(main::exit_after_frames(nullptr), std::nullopt);
  EXPECT_EQ(main::exit_after_frames("5"), 5);
  // The whole text must be a number above zero; "5x" is refused rather than read as 5.
  for (const char* bad : {"", "0", "-3", "5x", "x"}) EXPECT_EQ(main::exit_after_frames(bad), std::nullopt) << bad;
}

class DataDirChoice : public testing::TempDirTest {};

TEST_F(DataDirChoice, TheOptionWinsElseTheFolderWithSound) {
  testing::FakeSystem system;
  system.exe = make_dir("program") / "ovrid-gui";
  system.cwd = make_dir("work");
  // The given folder is never created here: the option is taken without looking for "sound" in it.
  EXPECT_EQ(main::choose_data_dir(std::filesystem::path("/given/data"), system), "/given/data");
  EXPECT_EQ(main::choose_data_dir(std::nullopt, system), root() / "work" / "data");  // neither has "sound"
  // Folders are added step by step to show the order: the program's data wins only while the
  // working folder has no "sound", and the working folder is also the fallback when neither has
  // it.
  make_dir("program/data/sound");
  EXPECT_EQ(main::choose_data_dir(std::nullopt, system), root() / "program" / "data");
  make_dir("work/data/sound");
  EXPECT_EQ(main::choose_data_dir(std::nullopt, system), root() / "work" / "data");
}

TEST(LoginPrefill, TheSavedLoginUnlessAnotherAccountIsNamed) {
  const login::SavedLogin saved{"alice", "s3cret"};
  EXPECT_EQ(app::login_prefill("", saved), saved);
  EXPECT_EQ(app::login_prefill("alice", saved), saved);
  // A saved password belongs to its account, so naming another account must leave the password
  // empty.
  EXPECT_EQ(app::login_prefill("bob", saved), (login::SavedLogin{"bob", ""}));
  EXPECT_EQ(app::login_prefill("", std::nullopt), (login::SavedLogin{}));
  EXPECT_EQ(app::login_prefill("bob", std::nullopt), (login::SavedLogin{"bob", ""}));
}

TEST(UpdateMode, NeedsAPlatformAUserFolderAndAWritableProgramFolder) {
  using app::UpdateMode;
  // Each of the first three rows turns off one condition. Without a platform there is no updating;
  // without either folder an update can only be announced.
  EXPECT_EQ(app::update_mode(false, true, true), UpdateMode::NoPlatform);
  EXPECT_EQ(app::update_mode(true, false, true), UpdateMode::AnnounceOnly);
  EXPECT_EQ(app::update_mode(true, true, false), UpdateMode::AnnounceOnly);
  EXPECT_EQ(app::update_mode(true, true, true), UpdateMode::Install);
}

TEST(Runtime, RunsTasksOnItsWorkersUntilDropped) {
  auto runtime = app::Runtime::start(3);
  ASSERT_TRUE(runtime);
  EXPECT_EQ((*runtime)->workers(), 3u);
  std::promise<std::thread::id> ran;
  // The task holds ran by reference. Waiting on the future shows that it ran, and the reset below
  // ends the workers while ran still exists.
  asio::post((*runtime)->executor(), [&ran] { ran.set_value(std::this_thread::get_id()); });
  EXPECT_NE(ran.get_future().get(), std::this_thread::get_id());
  runtime->reset();  // stops and joins without hanging
  const auto workers = app::Runtime::default_workers();
  EXPECT_GE(workers, 2u);
  EXPECT_LE(workers, 4u);
}

}  // namespace
}  // namespace ovrid_gui
