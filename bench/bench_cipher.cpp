// Throughput of the block cipher and the scramble on the largest C3 body (253 enciphered bytes)
// and a 64 KiB C4 body (5,957 blocks, the most a C4 frame holds), with memcpy of the same sizes
// as the baseline.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/scramble.hpp"

namespace {

using namespace ovrid_client;

constexpr std::size_t c3_blocks = 23;
constexpr std::size_t c4_blocks = 5'957;

std::vector<std::uint8_t> random_plain(std::size_t blocks) {
  std::mt19937 random{42};
  std::vector<std::uint8_t> bytes(blocks * ovriddec::plain_block_size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

const ovriddec::CipherContext& context() {
  static const auto shared = ovriddec::make_cipher_context();
  return *shared;
}

void decipher(benchmark::State& state, std::size_t blocks) {
  // A body as the server sends it: enciphered with the inverse of the client's decryption keys.
  const auto server_keys = *ovriddec::inverse_key_set(context().decrypt_keys);
  const auto body = *server_keys.encrypt(random_plain(blocks));
  for (auto _ : state) {
    auto plain = context().decrypt_keys.decrypt(body);
    benchmark::DoNotOptimize(plain);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void encipher(benchmark::State& state, std::size_t blocks) {
  const auto plain = random_plain(blocks);
  for (auto _ : state) {
    auto body = context().encrypt_keys.encrypt(plain);
    benchmark::DoNotOptimize(body);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

void scramble(benchmark::State& state, std::size_t blocks) {
  auto plain = random_plain(blocks);
  for (auto _ : state) {
    proto::xor32_scramble(context().scramble_table, plain, 2, 1);
    benchmark::DoNotOptimize(plain.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

void copy(benchmark::State& state, std::size_t size) {
  const std::vector<std::uint8_t> from(size, 0x5A);
  std::vector<std::uint8_t> to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK_CAPTURE(decipher, c3_253_bytes, c3_blocks);
BENCHMARK_CAPTURE(decipher, c4_64_kib, c4_blocks);
BENCHMARK_CAPTURE(encipher, c3_184_bytes, c3_blocks);
BENCHMARK_CAPTURE(encipher, c4_47_kib, c4_blocks);
BENCHMARK_CAPTURE(scramble, c3_184_bytes, c3_blocks);
BENCHMARK_CAPTURE(scramble, c4_47_kib, c4_blocks);
BENCHMARK_CAPTURE(copy, c3_253_bytes, c3_blocks * ovriddec::cipher_block_size);
BENCHMARK_CAPTURE(copy, c4_64_kib, c4_blocks * ovriddec::cipher_block_size);

}  // namespace
