/*
 * Covers the way from a finished download to a build that may replace the program. A release
 * message is built from the offer and its signature checked against a list of keys;
 * install_download checks the part file, writes the new build and marks the record ready;
 * verify_new_build and check_ready then judge again what lies on disk. The fixture's `host` holds
 * platform, keys, running version and executable, so a test can spoil one of them at a time.
 */
#include "update/install.hpp"

#include <gtest/gtest.h>

#include "update/release_fixture.hpp"
#include "update/files/signature.hpp"

namespace ovrid_gui::update {
namespace {

using testing::Bytes;
using testing::ProgramFolder;

TEST(ReleaseMessage, LaysOutPlatformVersionSizeAndDigest) {
  UpdateOffer offer;
  offer.version = {1, 2, 3};
  offer.raw_size = 0x00012345;
  for (std::size_t i = 0; i < 32; ++i) offer.raw_sha256[i] = static_cast<std::uint8_t>(0xc0 + i);
  offer.id = 0xffffffff;  // transfer fields are not signed
  offer.size = 99;
  offer.chunk_size = 512;
  const auto message = build_release_message(offer, "windows-x86_64");
  // 16 bytes of title, a line feed, 14 of platform, another line feed, then 6 of version, 4 of raw
  // size and 32 of digest: 74.
  ASSERT_EQ(message.size(), 74u);
  EXPECT_EQ(std::string(message.begin(), message.begin() + 31), "Kestro-update-v1\nwindows-x86_64");
  EXPECT_EQ(message[31], 0x0a);
  // Numbers are big-endian: two bytes for each part of the version, four for the raw size, so
  // 0x00012345 becomes 00 01 23 45.
  EXPECT_EQ(Bytes(message.begin() + 32, message.begin() + 42), (Bytes{0, 1, 0, 2, 0, 3, 0x00, 0x01, 0x23, 0x45}));
  EXPECT_EQ(Bytes(message.begin() + 42, message.end()), Bytes(offer.raw_sha256.begin(), offer.raw_sha256.end()));
  // A platform of 1 character instead of 14 takes off 13 bytes: 74 - 13 = 61.
  EXPECT_EQ(build_release_message(offer, "x").size(), 61u);
}

TEST(ReleaseSignature, OnlyAListedKeyForThisPlatformAndThisBuild) {
  const testing::ReleaseKey key;
  const testing::ReleaseKey other;
  const auto release = testing::make_release(key, testing::filler(100));
  // The matching key stands second, so verification has to go on past a key that fails.
  const std::vector<PublicKey> keys{other.public_key, key.public_key};
  EXPECT_TRUE(files::verify_signature(keys, release.offer, testing::test_platform));
  EXPECT_FALSE(files::verify_signature({}, release.offer, testing::test_platform));
  EXPECT_FALSE(files::verify_signature(std::vector{other.public_key}, release.offer, testing::test_platform));
  EXPECT_FALSE(files::verify_signature(keys, release.offer, "linux-x86_64"));

  // These three fields describe the transfer and are not in the signed message, so changing them
  // leaves the signature valid.
  UpdateOffer transfer = release.offer;
  transfer.id ^= 1;
  transfer.size += 1;
  transfer.sha256[0] ^= 1;
  EXPECT_TRUE(files::verify_signature(keys, transfer, testing::test_platform));
  // The unary plus turns each lambda into a plain function pointer. Without it the list would hold
  // four different types and `auto` could not be deduced.
  for (auto change : {+[](UpdateOffer& o) { o.raw_size += 1; }, +[](UpdateOffer& o) { o.raw_sha256[31] ^= 1; },
                      +[](UpdateOffer& o) { o.version.patch += 1; }, +[](UpdateOffer& o) { o.sig[0] ^= 1; }}) {
    UpdateOffer changed = release.offer;
    change(changed);
    EXPECT_FALSE(files::verify_signature(keys, changed, testing::test_platform));
  }
}

TEST(ParseVersion, ThreeNumbersUpTo65535) {
  EXPECT_EQ(parse_version("0.2.3"), (BuildVersion{0, 2, 3}));
  // One leading plus is allowed, and 65535 is the most that a 16-bit part holds; 70000 below is
  // too much.
  EXPECT_EQ(parse_version("+1.65535.0"), (BuildVersion{1, 65535, 0}));
  for (const char* bad : {"1.2", "1.2.3.4", "1.70000.0", "1..3", "1.2.", "-1.2.3", " 1.2.3", "1.2.3 ", "latest", ""}) {
    EXPECT_EQ(parse_version(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(version_text(own_version()), "0.2.3");
  // Parts compare as numbers from the left, so minor 10 beats 9 whatever the patch is.
  EXPECT_TRUE((BuildVersion{0, 10, 0}) > (BuildVersion{0, 9, 65535}));
}

class Installation : public ProgramFolder {
 protected:
  const testing::Release release = testing::make_release(key, testing::filler(150'000));
};

TEST_F(Installation, MakesACheckedReadyBuild) {
  const files::State state = download(release).state;
  ASSERT_TRUE(install_download(folder(), state, host));
  // `state` still holds the record from before the install, so the ready mark is looked up on
  // disk.
  const auto ready = files::load_state(folder());
  ASSERT_TRUE(ready);
  EXPECT_TRUE(ready->ready);
  // The part file is gone once the build is installed.
  EXPECT_EQ(entries(folder()), std::vector<std::string>{"state.toml"});
  EXPECT_EQ(read(beside(".new")), std::string(release.raw.begin(), release.raw.end()));
  EXPECT_TRUE(verify_new_build(*ready, host));
  EXPECT_TRUE(check_ready(folder(), release.offer, host));

  UpdateOffer other_id = release.offer;
  // The id is not signed, so the signature alone could not tell this offer from the installed one;
  // check_ready also holds the record against the offer.
  other_id.id ^= 0x01000000;
  EXPECT_FALSE(check_ready(folder(), other_id, host));
}

TEST_F(Installation, AChangedByteInThePartFileWritesNothing) {
  const files::State state = download(release).state;
  testing::Bytes changed = release.download;
  changed[changed.size() / 2] ^= 1;
  write("user/update/download.part", std::string(changed.begin(), changed.end()));
  EXPECT_TRUE(testing::fails_with(install_download(folder(), state, host), "not the offered bytes"));
  // The record stays as it was, not ready, and no new build appears beside the program.
  EXPECT_EQ(files::load_state(folder()), state);
  EXPECT_EQ(entries(root() / "program"), std::vector<std::string>{"kestro"});

  Host nowhere = host;
  nowhere.exe.reset();
  // Puts the right bytes back, so the missing executable is the only reason left to fail.
  write("user/update/download.part", std::string(release.download.begin(), release.download.end()));
  EXPECT_TRUE(testing::fails_with(install_download(folder(), state, nowhere), "no executable"));
}

TEST_F(Installation, AReadyBuildMustStillCheckOut) {
  (void)download(release);
  ASSERT_TRUE(install_download(folder(), files::load_state(folder()).value(), host));
  const files::State ready = files::load_state(folder()).value();
  const std::string good(release.raw.begin(), release.raw.end());
  struct Case {
    const char* name;
    std::function<void(files::State&, Host&)> change;
  };
  // The first case changes nothing and must pass, which shows that the others fail through their
  // own change. The build has to be newer than the running one, so an equal version is refused
  // like an older one. "another byte" keeps the length and leaves the digest to find it.
  const Case cases[] = {
      {"as installed", [](files::State&, Host&) {}},
      {"not ready", [](files::State& s, Host&) { s.ready = false; }},
      {"no platform", [](files::State&, Host& h) { h.platform.reset(); }},
      {"another platform", [](files::State&, Host& h) { h.platform = "linux-x86_64"; }},
      {"no keys", [](files::State&, Host& h) { h.keys.clear(); }},
      {"same version running", [](files::State&, Host& h) { h.running = {0, 2, 4}; }},
      {"newer version running", [](files::State&, Host& h) { h.running = {1, 0, 0}; }},
      {"no executable", [](files::State&, Host& h) { h.exe.reset(); }},
      {"bad record field", [](files::State& s, Host&) { s.sig.pop_back(); }},
      {"one byte short", [this, good](files::State&, Host&) { write("program/kestro.new", good.substr(1)); }},
      {"another byte", [this, good](files::State&, Host&) { write("program/kestro.new", "X" + good.substr(1)); }},
      {"missing", [this](files::State&, Host&) { std::filesystem::remove(beside(".new")); }},
  };
  for (const auto& c : cases) {
    // Each case works on fresh copies, and the good build is written back after it, so no change
    // reaches the next case.
    files::State state = ready;
    Host changed = host;
    c.change(state, changed);
    // As a string_view the name is compared by its text; two char pointers would be compared by
    // address.
    EXPECT_EQ(verify_new_build(state, changed), std::string_view(c.name) == "as installed") << c.name;
    write("program/kestro.new", good);
  }
}

}  // namespace
}  // namespace ovrid_gui::update
