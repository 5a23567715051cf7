// Records and compressed downloads through the updater's decode-and-verify path, with the
// decompressed size capped small. Input: a "state.toml" text, a NUL byte, then "download.part".
// Whatever the bytes, a record that reads must read back the same after a write, and the
// decompression must leave either a new build of exactly the record's size and digest or nothing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>

#include <sodium.h>
#include <stdlib.h>

#include "update/files/download.hpp"
#include "update/files/finish.hpp"
#include "update/files/signature.hpp"

namespace {

namespace files = ovrid_gui::update::files;

constexpr std::uint32_t small_cap = 1 << 20;

// A key pair from a fixed seed, so a saved input can carry a signature that checks out.
ovrid_gui::update::PublicKey fuzz_key() {
  ovrid_gui::update::PublicKey key{};
  std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret{};
  std::array<std::uint8_t, crypto_sign_SEEDBYTES> seed{};
  seed.fill(0x4b);
  if (sodium_init() < 0 || crypto_sign_seed_keypair(key.data(), secret.data(), seed.data()) != 0) std::abort();
  return key;
}

const std::filesystem::path& work_dir() {
  static const std::filesystem::path dir = [] {
    char pattern[] = "/tmp/kestro-fuzz-update-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(work_dir()); });
    return std::filesystem::path(pattern);
  }();
  return dir;
}

void put(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  auto out = files::File::create_fresh(file);
  if (!out || !out->write_all(bytes)) std::abort();
}

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<ovrid_gui::update::PublicKey> keys{fuzz_key()};
  const std::span input(data, size);
  const auto split = std::find(input.begin(), input.end(), std::uint8_t{0});
  const auto record = input.first(static_cast<std::size_t>(split - input.begin()));
  const auto stream = split == input.end() ? std::span<const std::uint8_t>{} : input.subspan(record.size() + 1);
  const auto& dir = work_dir();

  put(dir / files::state_file_name, record);
  auto state = files::load_state(dir);
  if (state) {
    require(files::parse_state(files::state_text(*state)) == state);
    if (const auto offer = files::release_fields(*state)) {
      (void)files::verify_signature(keys, *offer, "windows-x86_64");
      require(files::decode_digest(files::offer_fields(*offer).raw_sha256) == files::parse_digest(*state));
    }
  } else {
    // Random streams reach the decoder all the same.
    state = files::State{};
    state->raw_size = static_cast<std::uint32_t>(stream.size() * 4);
  }
  state->raw_size %= small_cap + 1;
  state->size = static_cast<std::uint32_t>(stream.size());

  put(dir / files::part_file_name, stream);
  require(files::hash_part(dir, *state).has_value());
  const auto output = dir / "kestro.new";
  files::remove_entry(output);
  const auto finished = files::finish_download(dir, *state, output);
  auto unchecked = output;
  unchecked += files::unchecked_suffix;
  require(!files::entry_exists(unchecked));
  if (!finished) {
    require(!files::entry_exists(output));
    return 0;
  }
  auto built = files::File::open_read(output);
  require(built.has_value() && built->length() == std::uint64_t{state->raw_size});
  const auto digest = files::sha256_file(*built);
  require(digest.has_value() && files::parse_digest(*state) == *digest);
  return 0;
}
