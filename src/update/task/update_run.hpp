#pragma once
// One run of the update task: its counters and budgets, and the steps of a cycle (one offer
// request and what follows it). Lives in the task's coroutine frame.

#include <filesystem>
#include <memory>

#include <asio/awaitable.hpp>

#include "update/files/download.hpp"
#include "update/limits.hpp"
#include "update/task/update_task.hpp"

namespace ovrid_gui::update::task {

enum class CheckOutcome : std::uint8_t { Stop = 0, Retry = 1, AskAgain = 2 };

class UpdateRun {
 public:
  UpdateRun(ClientHandle client, std::shared_ptr<UpdateStatus> status, UpdateMode mode, TaskSetup setup);

  [[nodiscard]] asio::awaitable<void> check_and_download();

 private:
  enum class LoopEnd : std::uint8_t { Complete, Stop, Retry, AskAgain };
  // How a download with its installation ended: installed, or the cycle's outcome.
  struct DownloadEnd {
    bool installed = false;
    CheckOutcome outcome = CheckOutcome::Stop;
  };

  [[nodiscard]] asio::awaitable<bool> wait_for_login();
  [[nodiscard]] asio::awaitable<CheckOutcome> cycle();
  [[nodiscard]] asio::awaitable<CheckOutcome> offer_steps(const UpdateOffer& offer);
  [[nodiscard]] asio::awaitable<CheckOutcome> download_under_lock(const std::filesystem::path& folder,
                                                                  const UpdateOffer& offer);
  [[nodiscard]] asio::awaitable<DownloadEnd> download_and_install(const std::filesystem::path& folder,
                                                                  const UpdateOffer& offer);
  [[nodiscard]] asio::awaitable<LoopEnd> part_loop(const std::filesystem::path& folder, files::Download& download,
                                                   const UpdateOffer& offer);
  [[nodiscard]] asio::awaitable<bool> ready_already(const std::filesystem::path& folder, const UpdateOffer& offer);
  [[nodiscard]] asio::awaitable<void> pause(std::chrono::milliseconds duration);
  [[nodiscard]] bool acceptable(const UpdateOffer& offer) const;
  void set_ready(const UpdateOffer& offer);

  ClientHandle client_;
  std::shared_ptr<UpdateStatus> status_;
  UpdateMode mode_;
  TaskSetup setup_;
  int asks_ = 0;     // offer requests sent
  int retries_ = 0;  // pauses taken after a failed cycle
  WaitBudget budget_;
};

}  // namespace ovrid_gui::update::task
