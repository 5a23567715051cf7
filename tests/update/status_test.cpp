// The shared update status, the notice control's texts and looks, and the two questions.

#include <gtest/gtest.h>

#include "update/dialogs.hpp"
#include "update/notice.hpp"
#include "update/status.hpp"

namespace ovrid_gui::update {
namespace {

// The expected texts spell this version out as 当前 0.2.3, so a change here breaks those literals.
constexpr BuildVersion running{0, 2, 3};

TEST(UpdateStatus, ANoticeIsQueuedOncePerVersionAndKeyTextsAlways) {
  UpdateStatus status;
  status.push_notice({0, 2, 4}, offer_notice, "a");
  status.push_notice({0, 2, 4}, offer_notice, "a again");
  // Same version under another key, so it is queued. "a again" above was dropped although its
  // wording differs: version and key decide, the wording does not.
  status.push_notice({0, 2, 4}, download_notice, "b");
  status.push_notice({0, 2, 5}, offer_notice, "c");
  // push_text keeps no such memory, so the same line given twice comes out twice.
  status.push_text("d");
  status.push_text("d");
  EXPECT_EQ(status.take_texts(), (std::vector<std::string>{"a", "b", "c", "d", "d"}));
  EXPECT_TRUE(status.take_texts().empty());
  // Taking the texts empties the queue but not the memory of what was announced, so the pair stays
  // used up.
  status.push_notice({0, 2, 4}, offer_notice, "taken texts do not make room for it again");
  EXPECT_TRUE(status.take_texts().empty());
}

TEST(UpdateStatus, FailuresAndWebsiteVersionsSetThePhaseAndQueueTheirTexts) {
  UpdateStatus status;
  EXPECT_EQ(status.phase(), (PhaseRecord{UpdatePhase::Idle, 0, {}}));
  notice_new_version(status, {1, 0, 0}, running);
  EXPECT_EQ(status.phase(), (PhaseRecord{UpdatePhase::WebsiteOnly, 0, {1, 0, 0}}));
  // Starts from a record with a percentage and a version, so the comparison with a default record
  // shows that a failure clears these along with the phase.
  status.set_state({UpdatePhase::Downloading, 37, {1, 0, 0}});
  report_failure(status);
  EXPECT_EQ(status.phase(), PhaseRecord{});
  // The order is that of the calls. The set_state between them adds no line of its own.
  EXPECT_EQ(status.take_texts(),
            (std::vector<std::string>{"发现新版本 1.0.0（当前 0.2.3），请到官网下载", "自动更新失败，请到官网下载新版本"}));
  EXPECT_EQ(offer_text({0, 2, 4}, running), "发现新版本 0.2.4（当前 0.2.3），可点击右上角「后台升级」");
  EXPECT_EQ(download_text({0, 2, 4}, running), "发现新版本 0.2.4（当前 0.2.3），正在后台下载");
  EXPECT_EQ(installed_text({0, 2, 4}), "新版本 0.2.4 已下载完成，点击右上角「重启」更新");
}

TEST(UpdateStatus, OnlyAnOfferIsWithdrawn) {
  UpdateStatus status;
  // withdraw_offer may be called in these phases too and must then leave a running download or a
  // ready build as it is.
  for (const UpdatePhase phase : {UpdatePhase::WebsiteOnly, UpdatePhase::Downloading, UpdatePhase::Ready}) {
    status.set_state({phase, 5, {0, 2, 4}});
    status.withdraw_offer();
    EXPECT_EQ(status.phase().phase, phase);
  }
  status.set_state({UpdatePhase::Offered, 0, {0, 2, 4}});
  status.withdraw_offer();
  EXPECT_EQ(status.phase().phase, UpdatePhase::Idle);
}

TEST(NoticeControl, EachPhaseHasItsWidgetColourTextsAndClick) {
  struct Case {
    PhaseRecord phase;
    std::optional<NoticeControl> control;
  };
  // Idle yields no control even though its record names a version. Downloading alone puts the
  // percentage in its label: 37 gives 更新 37%, while the 100 of Ready appears nowhere.
  const Case cases[] = {
      {{UpdatePhase::Idle, 0, {0, 2, 4}}, std::nullopt},
      {{UpdatePhase::Offered, 0, {0, 2, 4}},
       NoticeControl{true, false, 0xff70e060, "后台升级",
                     "新版本 0.2.4（当前 0.2.3），点击在后台下载，下载完成后可重启更新", NoticeClick::StartDownload}},
      {{UpdatePhase::Downloading, 37, {0, 2, 4}},
       NoticeControl{false, false, 0xff989090, "更新 37%", "正在下载新版本 0.2.4（当前 0.2.3）", NoticeClick::Nothing}},
      {{UpdatePhase::Ready, 100, {0, 2, 4}},
       NoticeControl{true, true, 0xff70e060, "重启", "新版本 0.2.4 已就绪（当前 0.2.3），点击重启以更新",
                     NoticeClick::RequestRestart}},
      {{UpdatePhase::WebsiteOnly, 0, {1, 0, 0}},
       NoticeControl{false, false, 0xffffdc9c, "有新版本，请到网站下载", "新版本 1.0.0（当前 0.2.3）", NoticeClick::Nothing}},
  };
  for (const Case& c : cases) {
    // The number after a failure tells which phase's row it was, since the loop runs the same
    // check for them all.
    EXPECT_EQ(notice_control(c.phase, running), c.control) << static_cast<int>(c.phase.phase);
  }
  // Both ends of the range read like the values between them, with no special wording at 0 or 100.
  EXPECT_EQ(status_label({UpdatePhase::Downloading, 0, {}}), "更新 0%");
  EXPECT_EQ(status_label({UpdatePhase::Downloading, 100, {}}), "更新 100%");
}

TEST(UpdateDialogs, TheRestartAndTheAutomaticUpdateQuestions) {
  const DialogLayout restart = restart_dialog_layout({0, 2, 4});
  EXPECT_EQ(restart.width, 300);
  EXPECT_EQ(restart.title, "重启更新");
  // An assertion that stops the test, because the next check indexes the first line.
  ASSERT_EQ(restart.lines.size(), 1u);
  EXPECT_EQ(restart.lines[0].text, "重启将退出当前角色并启动新版本 0.2.4，确定吗？");
  EXPECT_EQ(restart.buttons, (std::array<std::string, 2>{"重启", "取消"}));

  const DialogLayout automatic = auto_update_dialog_layout();
  EXPECT_EQ(automatic.width, 320);
  EXPECT_EQ(automatic.title, "自动更新");
  ASSERT_EQ(automatic.lines.size(), 2u);
  EXPECT_EQ(automatic.lines[0].text, "有新版本时，是否在后台自动下载？下载完成后可一键重启更新。");
  EXPECT_EQ(automatic.lines[1].text, "以后可在 kestro.toml 中修改。");
  EXPECT_EQ(automatic.buttons, (std::array<std::string, 2>{"开启自动更新", "不开启"}));
}

}  // namespace
}  // namespace ovrid_gui::update
