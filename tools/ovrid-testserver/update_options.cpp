/*
 * Turns the --update-* options into the plan the update service plays back. For a build, the file
 * is read, compressed, hashed and signed in memory, so later changes to it on disk do not reach
 * the running server. For a website-only version there is just a reply and no build. The first
 * step that fails ends the work, and its error text goes up to the caller unchanged.
 */
#include "update_options.hpp"

#include <sodium.h>
#include <zstd.h>

#include <charconv>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "text/hex.hpp"
#include "update/files/digest.hpp"
#include "update/limits.hpp"
#include "update/release/release.hpp"
#include "update/release/version.hpp"

namespace ovrid_testserver {
namespace {

namespace test = ovrid_client::test;
namespace update = ovrid_gui::update;
using test::Bytes;

// Reads the whole file, or fails if it holds more than `limit` bytes. The buffer takes its full
// size before reading, so the limit also sets the memory used for a small file.
std::expected<Bytes, std::string> read_file(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected(path + ": cannot be read");
  Bytes bytes;
  // The one extra byte tells a full file from one that is too long: with a limit of 1024, a file
  // of 1024 bytes reads as 1024 and passes, while a longer one reads as 1025 and is refused.
  bytes.resize(limit + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > limit) return std::unexpected(path + ": larger than " + std::to_string(limit) + " bytes");
  return bytes;
}

// SHA-256 in one go, used for both the compressed and the raw bytes.
std::array<std::uint8_t, 32> digest(std::span<const std::uint8_t> bytes) {
  update::files::Sha256 hash;
  hash.add(bytes);
  return hash.finish();
}

// An Ed25519 pair in libsodium's layout; the arrays take their sizes from its constants because
// the library writes through bare pointers.
struct Signer {
  std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> public_key{};
  std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret_key{};
};

// From a file of 64 hex digits (the seed), or a fresh pair.
std::expected<Signer, std::string> signer(const std::string& key_file) {
  // Zero means started and 1 means already started, so only a negative result is a failure. This
  // has to run before release(), which draws random bytes from the same library.
  if (sodium_init() < 0) return std::unexpected(std::string("libsodium cannot start"));
  Signer keys;
  if (key_file.empty()) {
    crypto_sign_keypair(keys.public_key.data(), keys.secret_key.data());
    return keys;
  }
  auto text = read_file(key_file, 1024);
  if (!text) return std::unexpected(text.error());
  std::string hex(text->begin(), text->end());
  // Lets the seed file end in a newline or be split into groups and lines; other stray characters
  // are left for the decoder.
  std::erase_if(hex, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
  const auto seed = ovrid_gui::text::decode_hex(hex);
  if (!seed || seed->size() != crypto_sign_SEEDBYTES) return std::unexpected(key_file + ": not 64 hex digits");
  // The same seed gives the same pair on each run, so a client set up with the public key keeps
  // accepting the builds.
  crypto_sign_seed_keypair(keys.public_key.data(), keys.secret_key.data(), seed->data());
  return keys;
}

// Builds the served download and its signed offer. The order matters: the sizes and digests need
// the final compressed bytes, and the signature needs the filled-in offer.
std::expected<test::ServedBuild, std::string> release(const UpdateOptions& options, const update::BuildVersion& version,
                                                      const Signer& keys) {
  auto raw = read_file(options.build_file, update::largest_build);
  if (!raw) return std::unexpected(raw.error());
  test::ServedBuild build;
  // The worst-case size for this input, so the compressor cannot run out of room. The buffer is
  // cut to the real size before it is measured and hashed.
  build.download.resize(ZSTD_compressBound(raw->size()));
  // A quick level: the server is ready at once, and over loopback the size hardly matters.
  const std::size_t size = ZSTD_compress(build.download.data(), build.download.size(), raw->data(), raw->size(), 3);
  if (ZSTD_isError(size)) return std::unexpected(std::string("zstd: ") + ZSTD_getErrorName(size));
  build.download.resize(size);
  update::UpdateOffer& offer = build.offer;
  offer.version = version;
  // Random for each run, so restarting with the same file makes a new offer.
  randombytes_buf(&offer.id, sizeof offer.id);
  offer.size = static_cast<std::uint32_t>(build.download.size());
  offer.sha256 = digest(build.download);
  offer.raw_size = static_cast<std::uint32_t>(raw->size());
  offer.raw_sha256 = digest(*raw);
  // Signed as it is: only the download's own check can find it out.
  if (options.wrong_digest) offer.raw_sha256[0] ^= 0x01;
  offer.chunk_size = options.part_size;
  // Taken once the offer is filled in, a spoiled digest included. A signed field changed after
  // this would no longer match the signature.
  const auto message = update::build_release_message(offer, options.platform);
  // The null pointer stands for the signature's length, which is fixed for a detached signature.
  crypto_sign_detached(offer.sig.data(), nullptr, message.data(), message.size(), keys.secret_key.data());
  build.gone_after = options.gone_after;
  return build;
}

// Maps each offset to its wait in milliseconds. "4096:250" becomes 4096 -> 250; a repeated offset
// keeps the last wait given.
std::expected<std::map<std::uint32_t, std::uint16_t>, std::string> busy_rules(const std::vector<std::string>& rules) {
  std::map<std::uint32_t, std::uint16_t> busy;
  for (const std::string& rule : rules) {
    const auto colon = rule.find(':');
    std::uint32_t offset = 0;
    std::uint16_t wait = 0;
    const char* end = rule.data() + rule.size();
    // Each number must be read right up to its delimiter, so "4096x:250" and "4096:250ms" are
    // refused. The colon is tested first because the pointers after it are built from its
    // position. The last test catches "4096:", where parsing nothing also stops at the end.
    const bool good = colon != std::string::npos &&
                      std::from_chars(rule.data(), rule.data() + colon, offset).ptr == rule.data() + colon &&
                      std::from_chars(rule.data() + colon + 1, end, wait).ptr == end && colon + 1 < rule.size();
    if (!good) return std::unexpected("--update-busy-at " + rule + ": not OFFSET:MS");
    busy[offset] = wait;
  }
  return busy;
}

}  // namespace

// The parser keeps references to the fields of `options`, so the struct must outlive the parsing.
// An option that is not given leaves its field at the struct's initial value.
void add_update_options(CLI::App& app, UpdateOptions& options) {
  app.add_option("--update-build", options.build_file, "offer this file as a new build, compressed and signed here")
      ->check(CLI::ExistingFile);
  app.add_option("--update-version", options.version, "the offered build's version (default 0.2.4)");
  app.add_option("--update-key", options.key_file,
                 "file with the Ed25519 key seed that signs the build, 64 hex digits (default: a fresh key)")
      ->check(CLI::ExistingFile);
  app.add_option("--update-platform", options.platform, "the platform the build is signed for (default windows-x86_64)");
  // The upper bound also keeps the value within the 16 bits of part_size.
  app.add_option("--update-part-size", options.part_size, "bytes per part (default 16384)")
      ->check(CLI::Range(1, 65'000));
  app.add_option("--update-busy-at", options.busy_at, "OFFSET:MS: the first request at OFFSET hears busy for MS");
  app.add_option("--update-gone-after", options.gone_after, "the build goes away once this many bytes were served");
  app.add_option("--update-short-part-at", options.short_part_at, "the part at this offset is answered one byte short");
  app.add_flag("--update-wrong-digest", options.wrong_digest,
               "the offer names (and signs) a digest that is not the build's, so the download fails its check");
  app.add_option("--update-website", options.website_version, "announce this version as on the website only");
}

// A website version wins over a build file: its branch returns before any key or build is read.
// The busy rules are checked ahead of both, so a bad one fails either way.
std::expected<std::optional<test::UpdatePlan>, std::string> update_plan(
    const UpdateOptions& options, const std::function<void(const std::string&)>& log) {
  if (options.build_file.empty() && options.website_version.empty()) return std::nullopt;
  test::UpdatePlan plan;
  auto busy = busy_rules(options.busy_at);
  if (!busy) return std::unexpected(busy.error());
  plan.busy_once = std::move(*busy);
  plan.short_at = options.short_part_at;
  // Holds its own copy of `log`, since the plan outlives this call and the reference may not.
  plan.heard = [log](std::string_view line) { log(std::string(line)); };
  if (!options.website_version.empty()) {
    const auto version = update::parse_version(options.website_version);
    if (!version) return std::unexpected("--update-website " + options.website_version + ": not X.Y.Z");
    plan.replies = {{test::QueryReply::Kind::WebsiteOnly, *version, 0}};
    return plan;
  }
  const auto version = update::parse_version(options.version);
  if (!version) return std::unexpected("--update-version " + options.version + ": not X.Y.Z");
  const auto keys = signer(options.key_file);
  if (!keys) return std::unexpected(keys.error());
  auto build = release(options, *version, *keys);
  if (!build) return std::unexpected(build.error());
  // The key pair is dropped when this function returns, so for a fresh key this line is where the
  // public half can be learned.
  log("offering " + options.build_file + " as " + options.version + " for " + options.platform + ", " +
      std::to_string(build->offer.size) + " bytes in parts of " + std::to_string(options.part_size) +
      "; its key: " + ovrid_gui::text::hex_string(keys->public_key));
  plan.builds.push_back(std::move(*build));
  plan.replies = {test::offer_of(0)};
  return plan;
}

}  // namespace ovrid_testserver
