// The task's main loop and the steps of an offer; the download itself is in download.cpp.

#include "update/task/update_task.hpp"

#include <asio/co_spawn.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/strand.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "update/files/signature.hpp"
#include "update/install.hpp"
#include "update/task/blocking.hpp"
#include "update/task/clock_wait.hpp"
#include "update/task/update_run.hpp"

namespace ovrid_gui::update::task {
namespace {

namespace client = ovrid_client::client;
using client::ClientStatus;
using client::UpdateServiceError;
using AnswerKind = client::UpdateAnswer::Kind;

// Up to 20 pauses allow 21 failed cycles in a row; the next failure ends the run.
constexpr int retries_at_most = 20;
// Compared with asks_, which counts every cycle, retried ones included: after four retries, an
// AskAgain from the fifth cycle ends the run.
constexpr int asks_at_most = 5;

// The run object lives in this coroutine's frame, so its members outlast every step that awaits
// inside check_and_download.
asio::awaitable<void> run_on_strand(ClientHandle client, std::shared_ptr<UpdateStatus> status, UpdateMode mode,
                                    TaskSetup setup) {
  UpdateRun run(std::move(client), std::move(status), mode, std::move(setup));
  co_await run.check_and_download();
}

}  // namespace

// Part requests complete on the task's executor; a strand of its own keeps them off each other.
asio::awaitable<void> run(ClientHandle client, std::shared_ptr<UpdateStatus> status, UpdateMode mode,
                          TaskSetup setup) {
  const auto strand = asio::make_strand(co_await asio::this_coro::executor);
  // Awaited to the end: the caller resumes when the whole run is over, and an exception from it is
  // rethrown here.
  co_await asio::co_spawn(strand, run_on_strand(std::move(client), std::move(status), mode, std::move(setup)),
                          asio::use_awaitable);
}


UpdateRun::UpdateRun(ClientHandle client, std::shared_ptr<UpdateStatus> status, UpdateMode mode, TaskSetup setup)
    : client_(std::move(client)), status_(std::move(status)), mode_(mode), setup_(std::move(setup)) {}

// Repeats login wait and cycle until an outcome calls for no more. Retry costs a pause and one of
// the retries; AskAgain goes round at once, since the build offered before is gone and a new offer
// is needed.
asio::awaitable<void> UpdateRun::check_and_download() {
  for (;;) {
    // Waited for in every round, because the connection may have dropped during the last cycle.
    if (!co_await wait_for_login()) co_return;
    const CheckOutcome outcome = co_await cycle();
    if (outcome == CheckOutcome::Retry && retries_ < retries_at_most) {
      ++retries_;
      co_await pause(setup_.timing.retry_pause);
    } else if (!(outcome == CheckOutcome::AskAgain && asks_ < asks_at_most)) {
      co_return;
    }
  }
}

// True once the login is answered (the character list or the world shows); false when the
// client has stopped. Another reader of the shared handle may take a change first, so the
// snapshot is looked at again after each pause as well.
asio::awaitable<bool> UpdateRun::wait_for_login() {
  using namespace asio::experimental::awaitable_operators;
  // The present snapshot is examined before any wait, so a login that is already complete is not
  // missed.
  for (;;) {
    const client::Snapshot snapshot = client_->build_snapshot();
    const ClientStatus& status = snapshot->status;
    if (status.is<ClientStatus::Stopped>()) co_return false;
    if (status.is<ClientStatus::CharacterList>() || status.is<ClientStatus::InWorld>()) co_return true;
    // Whichever finishes first cancels the other. Index 0 with an empty snapshot means the end;
    // index 1 means the pause ran out, and the loop looks again.
    const auto first = co_await (client_->next_snapshot() || wait_for(*setup_.clock, setup_.timing.retry_pause));
    if (first.index() == 0 && !std::get<0>(first)) co_return false;  // the client has ended
  }
}

asio::awaitable<CheckOutcome> UpdateRun::cycle() {
  ++asks_;
  // Besides having nothing to ask for, a run without a platform must stop here because
  // acceptable() dereferences it unchecked.
  if (!setup_.host.platform) co_return CheckOutcome::Stop;
  client::UpdateQuery query{setup_.host.running, *setup_.host.platform};
  const AnswerResult answer = co_await ask_update(client_, std::move(query), setup_.clock, setup_.timing.answer_limit);
  if (!answer) {
    const auto kind = answer.error().kind();
    // An unanswered question ends the run quietly, whereas the same error during a part request
    // leads to a retry.
    if (kind == UpdateServiceError::NoAnswer || kind == UpdateServiceError::ClientStopped) co_return CheckOutcome::Stop;
    co_return CheckOutcome::Retry;
  }
  switch (answer->kind) {
    case AnswerKind::NoBuild:
    case AnswerKind::NothingNew: co_return CheckOutcome::Stop;
    case AnswerKind::NotABuild:
      // There is nothing to download here, so a newer version only gets the website notice, and an
      // equal or older one gets nothing.
      if (answer->version && *answer->version > setup_.host.running) {
        notice_new_version(*status_, *answer->version, setup_.host.running);
      }
      co_return CheckOutcome::Stop;
    case AnswerKind::Offered:
      if (!answer->offer) co_return CheckOutcome::Stop;
      co_return co_await offer_steps(*answer->offer);
  }
  // Reached only by a kind outside the listed ones.
  co_return CheckOutcome::Stop;
}

bool UpdateRun::acceptable(const UpdateOffer& offer) const {
  // An equal version is refused as well as an older one. The chunk size must not be zero because
  // part_loop advances its offset by it and would otherwise request the same part again and again.
  return offer.version > setup_.host.running &&
         files::verify_signature(setup_.host.keys, offer, *setup_.host.platform) && offer.size <= largest_download &&
         offer.raw_size <= largest_build && offer.chunk_size != 0;
}

// Refusals here are silent: a server offering nonsense is not the player's business.
asio::awaitable<CheckOutcome> UpdateRun::offer_steps(const UpdateOffer& offer) {
  if (!acceptable(offer)) co_return CheckOutcome::Stop;
  if (mode_ == UpdateMode::NoticeOnly) {
    notice_new_version(*status_, offer.version, setup_.host.running);
    co_return CheckOutcome::Stop;
  }
  const auto folder = update_dir(setup_.host);
  if (!folder) co_return CheckOutcome::Stop;
  // Looked at before the mode is, so a build that is already complete shows Ready instead of being
  // offered or downloaded a second time.
  if (co_await ready_already(*folder, offer)) {
    set_ready(offer);
    co_return CheckOutcome::Stop;
  }
  // In this mode the run ends with the offer on show; a mode that is neither this nor NoticeOnly
  // goes on to the download.
  if (mode_ == UpdateMode::Ask) {
    status_->set_state({UpdatePhase::Offered, 0, offer.version});
    status_->push_notice(offer.version, offer_notice, offer_text(offer.version, setup_.host.running));
    co_return CheckOutcome::Stop;
  }
  co_return co_await download_under_lock(*folder, offer);
}

asio::awaitable<bool> UpdateRun::ready_already(const std::filesystem::path& folder, const UpdateOffer& offer) {
  // The job captures copies, so the pool's thread does not reach into the run's own members.
  std::function<bool()> job = [folder, offer, host = setup_.host] { return check_ready(folder, offer, host); };
  const auto ready = co_await on_pool(setup_.blocking, std::move(job));
  // A check that threw yields no value and counts as not ready.
  co_return ready.value_or(false);
}

void UpdateRun::set_ready(const UpdateOffer& offer) { status_->set_state({UpdatePhase::Ready, 0, offer.version}); }

// Throws when the task is cancelled, which unwinds the whole run from wherever it was pausing.
asio::awaitable<void> UpdateRun::pause(std::chrono::milliseconds duration) {
  co_await wait_for(*setup_.clock, duration);
}

}  // namespace ovrid_gui::update::task
