#pragma once
// Stored address lines for tests, and a download that answers from a script.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "server_address/codec.hpp"
#include "server_address/fetch.hpp"
#include "kit/temp_folder.hpp"
#include "text/hex.hpp"

namespace ovrid_gui::testing {

// The stored form of `address` (any text), between two runs of 8 ignored characters.
inline std::string stored_line(std::string_view address) {
  const std::vector<std::uint8_t> plain(address.begin(), address.end());
  return "abcdefgh" + text::hex_string(server_address::metainfo_transform(plain)) + "12345678";
}

class ScriptedDownload final : public server_address::AddressDownload {
 public:
  using Answer = std::expected<std::string, server_address::HttpsError>;

  // Answers in order; once they run out, every request fails.
  void push(Answer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  [[nodiscard]] int requests() const { return requests_; }

  Answer download(std::stop_token) override {
    ++requests_;
    std::lock_guard lock(mutex_);
    if (answers_.empty()) return std::unexpected(server_address::HttpsError::Transfer);
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }

 private:
  std::mutex mutex_;
  std::deque<Answer> answers_;
  std::atomic<int> requests_{0};
};

// A cache file in a temporary folder and a scripted download in place of the network.
class AddressTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    download = std::make_shared<ScriptedDownload>();
    setup.cache_file = root() / "kestro-metainfo.txt";
    setup.download = download;
  }

  std::shared_ptr<ScriptedDownload> download;
  server_address::FetchSetup setup;
};

}  // namespace ovrid_gui::testing
