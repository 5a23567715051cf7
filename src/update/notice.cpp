/*
 * Maps the update phase to the notice's text, colour and click action as plain values, with no
 * drawing and no state kept. notice_control takes its short text from status_label and adds the
 * rest for each phase.
 */
#include "update/notice.hpp"

namespace ovrid_gui::update {
namespace {

// Red is the lowest byte: here red is 0x60, green 0xe0 and blue 0x70.
constexpr std::uint32_t green = 0xff70e060;
constexpr std::uint32_t grey = 0xff989090;
constexpr std::uint32_t sky = 0xffffdc9c;

}  // namespace

std::string status_label(const PhaseRecord& phase) {
  switch (phase.phase) {
    case UpdatePhase::Offered: return "后台升级";
    case UpdatePhase::Downloading: return "更新 " + std::to_string(phase.percent) + "%";
    case UpdatePhase::Ready: return "重启";
    // Both leave the switch for the website text below. Idle needs no text of its own, since
    // notice_control returns none for it.
    case UpdatePhase::WebsiteOnly:
    case UpdatePhase::Idle: break;
  }
  return "有新版本，请到网站下载";
}

std::optional<NoticeControl> notice_control(const PhaseRecord& phase, BuildVersion running) {
  const std::string offered = version_text(phase.version);
  const std::string current = "（当前 " + version_text(running) + "）";
  NoticeControl control;
  control.label = status_label(phase);
  switch (phase.phase) {
    case UpdatePhase::Idle: return std::nullopt;
    case UpdatePhase::Offered:
      control.button = true;
      control.colour = green;
      control.hover = "新版本 " + offered + current + "，点击在后台下载，下载完成后可重启更新";
      control.click = NoticeClick::StartDownload;
      break;
    // `button` and `click` keep their defaults, so the notice cannot ask for a second download
    // while one runs.
    case UpdatePhase::Downloading:
      control.colour = grey;
      control.hover = "正在下载新版本 " + offered + current;
      break;
    case UpdatePhase::Ready:
      control.button = true;
      control.emphasised = true;
      control.colour = green;
      control.hover = "新版本 " + offered + " 已就绪" + current + "，点击重启以更新";
      control.click = NoticeClick::RequestRestart;
      break;
    // A plain label as well: the text sends the player to the website, and a click asks for
    // nothing.
    case UpdatePhase::WebsiteOnly:
      control.colour = sky;
      control.hover = "新版本 " + offered + current;
      break;
  }
  return control;
}

}  // namespace ovrid_gui::update
