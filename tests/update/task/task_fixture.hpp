#pragma once
// The update task of one login against the scripted game server: the server greets, takes the
// login, lists one character and stands still while its update service answers; the client is a
// real one over loopback with its durations scaled down. The task runs with shrunk waits on a clock
// the test steps, in a program folder of the release fixture.

#include <gtest/gtest.h>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ovrid_client/client/test_start.hpp"
#include "kit/wait_until.hpp"
#include "kit/real_clock_timings.hpp"
#include "kit/step_clock.hpp"
#include "scripted_server.hpp"
#include "update/files/lock.hpp"
#include "update/release_fixture.hpp"
#include "update/task/update_task.hpp"
#include "update_service.hpp"

namespace ovrid_gui::update::testing {

namespace t = ovrid_client::test;
using namespace std::chrono_literals;
using t::offer_of;

using ovrid_gui::test::wait_until;

inline task::UpdateTiming shrunk_timing() { return {.answer_limit = 3s, .retry_pause = 20ms, .lock_poll = 20ms}; }

inline t::ServedBuild served(const Release& release) { return {release.offer, release.download, std::nullopt}; }

// Every phase the status went through, in order.
class PhaseLog {
 public:
  explicit PhaseLog(UpdateStatus& status) {
    status.listen([this](const PhaseRecord& phase) {
      const std::lock_guard lock(mutex_);
      phases_.push_back(phase);
    });
  }
  [[nodiscard]] std::vector<PhaseRecord> phases() const {
    const std::lock_guard lock(mutex_);
    return phases_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<PhaseRecord> phases_;
};

class TaskRoad : public ProgramFolder {
 protected:
  void TearDown() override {
    stop_login();
    work_.reset();
    io_.stop();
    for (std::thread& thread : threads_) thread.join();
    pool_.join();
    ProgramFolder::TearDown();
  }

  // A new login against a new server playing `plan`; the one before ends first.
  void log_in(t::UpdatePlan plan) {
    stop_login();
    service = std::make_shared<t::UpdateService>(std::move(plan));
    t::ScriptedServer::Options options;
    options.service = t::serve(service);
    options.echo_keepalives = true;
    options.stamps = clock;
    server = std::make_unique<t::ScriptedServer>(std::move(options));
    using namespace t::script;
    server->script({accept(), send(greeting()), expect(t::script::login()), send(login_result(1)),
                    expect(character_list_request()), send(character_list({{"Hero", 50, 0x20}})),
                    stand_still(std::chrono::minutes(5))});
    namespace client = ovrid_client::client;
    client::ClientConfig config;
    config.server_addr = "127.0.0.1:" + std::to_string(server->port());
    config.account = "account1";
    config.password = client::Password{"secret99"};
    config.data_path = "no-such-data-folder";
    auto started = client::start_client_tuned(std::move(config), io_.get_executor(),
                                              client::EngineTuning{.timings = test::real_clock_timings(), .seed = 7});
    ASSERT_TRUE(started.has_value());
    handle = *started;
  }

  void start_task(task::UpdateMode mode, task::UpdateTiming timing = shrunk_timing()) {
    finished_ = std::make_shared<std::atomic<bool>>(false);
    signal_ = std::make_shared<asio::cancellation_signal>();
    task::TaskSetup setup{host, timing, pool_.get_executor(), clock};
    asio::co_spawn(strand_, task::run(handle, status, mode, std::move(setup)),
                   asio::bind_cancellation_slot(signal_->slot(), [done = finished_](std::exception_ptr) { *done = true; }));
  }
  [[nodiscard]] bool task_finished() const { return finished_ && *finished_; }
  // Waits for the condition while the task's clock moves on 1 ms at each look.
  template <class Condition>
  [[nodiscard]] bool step_until(Condition&& condition) const {
    return wait_until([&] {
      clock->advance(1ms);
      return condition();
    });
  }
  [[nodiscard]] bool wait_task() const { return step_until([this] { return task_finished(); }); }
  // Aborts the task as the application does, and waits until it has unwound.
  bool abort_task() {
    asio::post(strand_, [signal = signal_] { signal->emit(asio::cancellation_type::terminal); });
    return wait_task();
  }

  // Whether the update lock is free (it is taken and given back at once).
  [[nodiscard]] bool lock_free() const {
    auto taken = files::lock(folder());
    return taken && std::holds_alternative<files::Locked>(*taken);
  }

  // What the task's pauses and time-outs and the server's stamps go by.
  std::shared_ptr<test::StepClock> clock = std::make_shared<test::StepClock>();
  std::shared_ptr<UpdateStatus> status = std::make_shared<UpdateStatus>();
  PhaseLog log{*status};
  std::shared_ptr<t::UpdateService> service;
  std::unique_ptr<t::ScriptedServer> server;
  std::shared_ptr<ovrid_client::client::Client> handle;

 private:
  void stop_login() {
    if (finished_ && !*finished_) (void)abort_task();
    handle.reset();
    server.reset();
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  std::vector<std::thread> threads_ = [this] {
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) threads.emplace_back([this] { io_.run(); });
    return threads;
  }();
  asio::strand<asio::io_context::executor_type> strand_ = asio::make_strand(io_);
  asio::thread_pool pool_{1};
  std::shared_ptr<std::atomic<bool>> finished_;
  std::shared_ptr<asio::cancellation_signal> signal_;
};

}  // namespace ovrid_gui::update::testing
