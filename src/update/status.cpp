/*
 * Holds the update's phase, the waiting log texts and the notices already given, and builds the
 * player's wording. Tasks write through set_state, push_text and push_notice; phase copies the
 * record out and take_texts empties the queue. The helpers that do both set the phase first and
 * queue the text under a separate lock, so a reader may see the new phase before its text.
 */
#include "update/status.hpp"

#include <algorithm>

namespace ovrid_gui::update {
namespace {

std::string versions(BuildVersion offered, BuildVersion running) {
  return version_text(offered) + "（当前 " + version_text(running) + "）";
}

}  // namespace

void UpdateStatus::push_text(std::string text) {
  const std::lock_guard lock(mutex_);
  texts_.push_back(std::move(text));
}

void UpdateStatus::push_notice(BuildVersion version, std::string_view key, std::string text) {
  const std::lock_guard lock(mutex_);
  // Both parts must match: the same key is queued again for another version, and one version may
  // get several different keys.
  const bool shown = std::ranges::any_of(notices_shown_, [&](const auto& entry) {
    return entry.first == version && entry.second == key;
  });
  if (shown) return;
  notices_shown_.emplace_back(version, std::string(key));
  texts_.push_back(std::move(text));
}

void UpdateStatus::set_state(PhaseRecord phase) {
  // Held over the store and the call, so two tasks setting phases cannot reach the listener in the
  // opposite order. The inner lock ends before the call, so a listener may read phase(), but
  // calling set_state or listen from inside it would deadlock.
  const std::lock_guard order(listener_mutex_);
  {
    const std::lock_guard lock(mutex_);
    phase_ = phase;
  }
  if (listener_) listener_(phase);
}

void UpdateStatus::listen(std::function<void(const PhaseRecord&)> listener) {
  // Waits for a listener call in progress, so the function is not replaced while it runs.
  const std::lock_guard order(listener_mutex_);
  listener_ = std::move(listener);
}

PhaseRecord UpdateStatus::phase() const {
  const std::lock_guard lock(mutex_);
  return phase_;
}

std::vector<std::string> UpdateStatus::take_texts() {
  const std::lock_guard lock(mutex_);
  return std::exchange(texts_, {});
}

void UpdateStatus::withdraw_offer() {
  const std::lock_guard lock(mutex_);
  // Only the phase changes; the version stays in the record, which therefore differs from a
  // default PhaseRecord.
  if (phase_.phase == UpdatePhase::Offered) phase_.phase = UpdatePhase::Idle;
}

void report_failure(UpdateStatus& status) {
  status.set_state({});
  status.push_text(std::string(failure_text));
}

void notice_new_version(UpdateStatus& status, BuildVersion version, BuildVersion running) {
  // The phase is set on every call, while the text is queued once per version.
  status.set_state({UpdatePhase::WebsiteOnly, 0, version});
  status.push_notice(version, website_notice, "发现新版本 " + versions(version, running) + "，请到官网下载");
}

std::string offer_text(BuildVersion offered, BuildVersion running) {
  return "发现新版本 " + versions(offered, running) + "，可点击右上角「后台升级」";
}

std::string download_text(BuildVersion offered, BuildVersion running) {
  return "发现新版本 " + versions(offered, running) + "，正在后台下载";
}

std::string installed_text(BuildVersion offered) {
  return "新版本 " + version_text(offered) + " 已下载完成，点击右上角「重启」更新";
}

}  // namespace ovrid_gui::update
