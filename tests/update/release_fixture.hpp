#pragma once
// Releases made in the test: a key pair made at run time, builds compressed and signed with it,
// and a program folder with a per-user update folder in a temporary folder.

#include <gtest/gtest.h>

#include <sodium.h>
#include <zstd.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/temp_folder.hpp"
#include "update/files/digest.hpp"
#include "update/files/download.hpp"
#include "update/host.hpp"
#include "update/release/release.hpp"

namespace ovrid_gui::update::testing {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view test_platform = "windows-x86_64";

inline Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

inline files::Digest sha256_of(std::span<const std::uint8_t> bytes) {
  files::Sha256 hash;
  hash.add(bytes);
  return hash.finish();
}

inline Bytes zstd_compress(std::span<const std::uint8_t> raw, int level = 3) {
  Bytes out(ZSTD_compressBound(raw.size()));
  const std::size_t size = ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), level);
  EXPECT_FALSE(ZSTD_isError(size));
  out.resize(size);
  return out;
}

// Whether `result` failed with the text `expected`, or with a text that starts with what comes
// before a final "*" (the rest is the system's or the decoder's own words).
inline ::testing::AssertionResult fails_with(const std::expected<void, std::string>& result, std::string_view expected) {
  if (result) return ::testing::AssertionFailure() << "it succeeded";
  const std::string& error = result.error();
  const bool matches = expected.ends_with('*') ? error.starts_with(expected.substr(0, expected.size() - 1)) : error == expected;
  if (matches) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the error is \"" << error << "\"";
}

// An Ed25519 key pair that exists only for this test run.
struct ReleaseKey {
  PublicKey public_key{};
  std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret_key{};

  ReleaseKey() {
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(public_key.data(), secret_key.data());
  }

  void sign(UpdateOffer& offer, std::string_view platform = test_platform) const {
    const auto message = build_release_message(offer, platform);
    crypto_sign_detached(offer.sig.data(), nullptr, message.data(), message.size(), secret_key.data());
  }
};

// A build as the server offers it: the executable, its compressed download and the signed offer.
struct Release {
  Bytes raw;
  Bytes download;
  UpdateOffer offer;
};

inline Release make_release(const ReleaseKey& key, Bytes raw, BuildVersion version = {0, 2, 4},
                            std::uint16_t part_size = 1000) {
  Release release{std::move(raw), {}, {}};
  release.download = zstd_compress(release.raw);
  release.offer.version = version;
  release.offer.id = 0x3d2c1b0a;
  release.offer.size = static_cast<std::uint32_t>(release.download.size());
  release.offer.sha256 = sha256_of(release.download);
  release.offer.raw_size = static_cast<std::uint32_t>(release.raw.size());
  release.offer.raw_sha256 = sha256_of(release.raw);
  release.offer.chunk_size = part_size;
  key.sign(release.offer);
  return release;
}

// Bytes that look like nothing in particular and compress a little.
inline Bytes filler(std::size_t size, std::uint8_t seed = 7) {
  Bytes out(size);
  std::uint32_t x = seed;
  for (auto& byte : out) {
    x = x * 1'103'515'245u + 12'345u;
    byte = static_cast<std::uint8_t>((x >> 16) % 24 + 'a');
  }
  return out;
}

// A program folder "program" holding the running build "kestro", and the per-user folder "user".
class ProgramFolder : public ovrid_gui::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    host.exe = write("program/kestro", std::string(old_build));
    host.user_dir = make_dir("user");
    host.platform = std::string(test_platform);
    host.keys = {key.public_key};
    host.running = {0, 2, 3};
    host.args = {"--server", "127.0.0.1:5599", "", "two words", "-u", "名字"};
    host.detach = [](std::function<void()> job) { job(); };
  }

  [[nodiscard]] std::filesystem::path folder() const { return *update_dir(host); }
  [[nodiscard]] std::filesystem::path beside(std::string_view suffix) const { return exe_with_suffix(*host.exe, suffix); }

  // Downloads the whole release in its parts, with a checkpoint at the end.
  files::Download download(const Release& release) const {
    auto download = files::prepare_download(folder(), release.offer);
    EXPECT_TRUE(download.has_value());
    const std::span all(release.download);
    for (std::size_t at = download->pos; at < all.size(); at += release.offer.chunk_size) {
      EXPECT_TRUE(download->write_part(all.subspan(at, std::min<std::size_t>(release.offer.chunk_size, all.size() - at))));
    }
    EXPECT_TRUE(download->checkpoint(folder()));
    return std::move(*download);
  }

  // The names in a folder, sorted, so a test sees what was left behind.
  [[nodiscard]] static std::vector<std::string> entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static constexpr std::string_view old_build = "the running build";
  ReleaseKey key;
  Host host;
};

}  // namespace ovrid_gui::update::testing
