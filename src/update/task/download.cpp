// The download of an accepted offer under the update lock: the parts, two at a time, the
// checkpoints, and the installation once the last part is in.

#include <algorithm>
#include <variant>

#include <asio/this_coro.hpp>

#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/task/blocking.hpp"
#include "update/task/part_requests.hpp"
#include "update/task/update_run.hpp"

namespace ovrid_gui::update::task {
namespace {

using ovrid_client::client::UpdateServiceError;

constexpr int install_attempts = 2;
constexpr std::size_t parts_in_flight = 2;

}  // namespace

// Another copy holding the lock is downloading the same build, most likely: its result is
// awaited, within the wait budget, by looking for a ready build at every poll.
asio::awaitable<CheckOutcome> UpdateRun::download_under_lock(const std::filesystem::path& folder,
                                                             const UpdateOffer& offer) {
  std::optional<files::Locked> locked;
  for (;;) {
    auto taken = files::lock(folder);
    if (!taken) {
      report_failure(*status_);
      co_return CheckOutcome::Stop;
    }
    if (auto* ours = std::get_if<files::Locked>(&*taken)) {
      locked.emplace(std::move(*ours));
      break;
    }
    if (co_await ready_already(folder, offer)) {
      set_ready(offer);
      co_return CheckOutcome::Stop;
    }
    if (!budget_.take_lock_wait(setup_.timing.lock_poll)) co_return CheckOutcome::Stop;
    co_await pause(setup_.timing.lock_poll);
  }
  status_->push_notice(offer.version, download_notice, download_text(offer.version, setup_.host.running));
  const DownloadEnd end = co_await download_and_install(folder, offer);
  // Released before Ready shows: the restart that Ready offers takes the same lock.
  locked.reset();
  if (!end.installed) co_return end.outcome;
  set_ready(offer);
  status_->push_text(installed_text(offer.version));
  co_return CheckOutcome::Stop;
}

asio::awaitable<UpdateRun::DownloadEnd> UpdateRun::download_and_install(const std::filesystem::path& folder,
                                                                       const UpdateOffer& offer) {
  for (int attempt = 1;; ++attempt) {
    auto prepared = files::prepare_download(folder, offer);
    if (!prepared) {
      report_failure(*status_);
      co_return DownloadEnd{};
    }
    files::State state;
    {
      files::Download download = std::move(*prepared);
      const LoopEnd end = co_await part_loop(folder, download, offer);
      // The part requests are cancelled by now; what was written is kept for the next attempt.
      const bool saved = download.checkpoint(folder).has_value();
      if (end == LoopEnd::Stop) co_return DownloadEnd{};
      if (!saved) {
        report_failure(*status_);
        co_return DownloadEnd{};
      }
      if (end == LoopEnd::Retry) co_return DownloadEnd{false, CheckOutcome::Retry};
      if (end == LoopEnd::AskAgain) co_return DownloadEnd{false, CheckOutcome::AskAgain};
      state = download.state;
    }  // the part file closes before the installation reads it
    status_->set_state({UpdatePhase::Downloading, 100, offer.version});
    std::function<std::expected<void, std::string>()> job = [folder, state, host = setup_.host] {
      return install_download(folder, state, host);
    };
    const auto installed = co_await on_pool(setup_.blocking, std::move(job));
    if (installed && *installed) co_return DownloadEnd{true, CheckOutcome::Stop};
    files::discard(folder);
    if (attempt >= install_attempts) {
      report_failure(*status_);
      co_return DownloadEnd{};
    }
  }
}

// Parts are asked for at increasing, contiguous offsets from `pos`, at most two at a time, and
// taken in that order, so at most two parts are held in memory.
asio::awaitable<UpdateRun::LoopEnd> UpdateRun::part_loop(const std::filesystem::path& folder,
                                                         files::Download& download, const UpdateOffer& offer) {
  PartRequests parts(co_await asio::this_coro::executor);
  std::uint64_t next = download.pos;
  std::optional<std::uint8_t> last_percent;
  for (;;) {
    while (next < offer.size && parts.size() < parts_in_flight) {
      parts.start(client_, offer.id, next, setup_.clock, setup_.timing.answer_limit);
      next += offer.chunk_size;
    }
    if (parts.size() == 0) co_return LoopEnd::Complete;
    PartRequests::Taken taken = co_await parts.take_oldest();
    if (!taken.result) co_return LoopEnd::Retry;
    const PartResult& part = *taken.result;
    if (part) {
      const std::uint64_t expected = std::min<std::uint64_t>(offer.chunk_size, offer.size - taken.offset);
      if (part->size() != expected || !download.write_part(*part)) {
        report_failure(*status_);
        co_return LoopEnd::Stop;
      }
      if (download.unsaved >= checkpoint_every && !download.checkpoint(folder)) {
        report_failure(*status_);
        co_return LoopEnd::Stop;
      }
      const auto percent = static_cast<std::uint8_t>(download.pos * 100 / std::max<std::uint64_t>(offer.size, 1));
      if (last_percent != percent) {
        last_percent = percent;
        status_->set_state({UpdatePhase::Downloading, percent, offer.version});
      }
      continue;
    }
    const UpdateServiceError& error = part.error();
    switch (error.kind()) {
      case UpdateServiceError::NotConnected:
      case UpdateServiceError::NoAnswer:
      case UpdateServiceError::ClientStopped: co_return LoopEnd::Retry;
      case UpdateServiceError::BuildGone: co_return LoopEnd::AskAgain;
      case UpdateServiceError::BadRequest: report_failure(*status_); co_return LoopEnd::Stop;
      case UpdateServiceError::Busy: break;
    }
    // The server sends no more for a while: nothing in flight is kept, and the download goes on
    // from the last byte written.
    parts.cancel_all();
    next = download.pos;
    if (!budget_.take_busy_wait()) {
      report_failure(*status_);
      co_return LoopEnd::Stop;
    }
    const auto* wait = std::get_if<std::chrono::milliseconds>(&error.payload());
    co_await pause(wait ? *wait : std::chrono::milliseconds{0});
  }
}

}  // namespace ovrid_gui::update::task
