/*
 * Turns a downloaded part file into an executable that has been checked against its state record.
 * The folder is checked first, then the part file streams through zstd chunk by chunk, and each
 * piece of output is counted, hashed and written to a file beside the target. Size and digest must
 * match before that file is synced, closed and renamed to the target's name. Failures travel up as
 * text to finish_download, which removes the file beside the target.
 */
#include "update/files/finish.hpp"

#include <memory>
#include <optional>
#include <vector>

#include <zstd.h>

#include "paths/rename_over.hpp"
#include "update/files/download.hpp"
#include "update/files/folder.hpp"

namespace ovrid_gui::update::files {
namespace {

using Failure = std::unexpected<std::string>;

struct FreeDecoder {
  void operator()(ZSTD_DCtx* decoder) const { ZSTD_freeDCtx(decoder); }
};
using Decoder = std::unique_ptr<ZSTD_DCtx, FreeDecoder>;

std::string zstd_text(std::size_t code) { return "zstd: " + std::string(ZSTD_getErrorName(code)); }

// Streams the part file through the decoder into `out`, hashing as it goes; the total must come
// out at `raw_size` exactly.
std::expected<Digest, std::string> decode(File& in, File& out, std::uint32_t raw_size) {
  Decoder decoder(ZSTD_createDCtx());
  if (!decoder) return Failure("zstd: cannot make a decoder");
  if (const auto set = ZSTD_DCtx_setParameter(decoder.get(), ZSTD_d_windowLogMax, window_log_max); ZSTD_isError(set)) {
    return Failure(zstd_text(set));
  }
  std::vector<std::uint8_t> input(chunk_bytes);
  std::vector<std::uint8_t> output(chunk_bytes);
  ZSTD_inBuffer source{input.data(), 0, 0};
  // One byte above the recorded size is enough to expose a stream that is too long: with raw_size
  // 1000 the cap is 1001, so total reaches 1001 and fails the check below. The sum is done in 64
  // bits, so the largest 32-bit raw_size does not wrap to 0.
  const std::uint64_t cap = std::uint64_t{raw_size} + 1;
  std::uint64_t total = 0;
  bool at_end = false;
  bool inside_frame = false;  // the decoder holds a frame it has not finished
  Sha256 hash;
  for (;;) {
    if (source.pos == source.size && !at_end) {
      const auto got = in.read(input);
      if (!got) return Failure("zstd: " + got.error().message());
      source = {input.data(), *got, 0};
      at_end = *got == 0;
    }
    // Ending needs both exhausted input and a finished frame, so several frames in a row decode as
    // one stream, and an empty part file gives zero bytes.
    if (source.pos == source.size && at_end && !inside_frame) break;
    // total is at most raw_size here, so the sink has room for at least one byte.
    ZSTD_outBuffer sink{output.data(), static_cast<std::size_t>(std::min<std::uint64_t>(chunk_bytes, cap - total)), 0};
    const std::size_t consumed_before = source.pos;
    const std::size_t result = ZSTD_decompressStream(decoder.get(), &sink, &source);
    if (ZSTD_isError(result)) return Failure(zstd_text(result));
    // zstd returns 0 once a frame is fully decoded and flushed, and otherwise a hint about the
    // input it wants next.
    inside_frame = result != 0;
    if (sink.pos == 0 && source.pos == consumed_before) {
      // No progress: out of input inside a frame, or a decoder that would spin.
      if (source.pos == source.size) return Failure("zstd: the stream ends inside a frame");
      return Failure("zstd: the decoder makes no progress");
    }
    // Input was consumed without output yet, as happens with a frame header; that still counts as
    // progress.
    if (sink.pos == 0) continue;
    total += sink.pos;
    if (total > raw_size) return Failure("bigger than offered");
    const std::span bytes(output.data(), sink.pos);
    hash.add(bytes);
    if (auto written = out.write_all(bytes); !written) return Failure("write: " + written.error().message());
  }
  if (total != raw_size) return Failure(std::to_string(total) + " bytes, not " + std::to_string(raw_size));
  return hash.finish();
}

std::expected<void, std::string> write_checked(const std::filesystem::path& folder, const State& state,
                                               const std::filesystem::path& unchecked) {
  if (auto own = check_folder(folder); !own) return Failure("open .part: " + own.error().message());
  auto in = File::open_read(folder / part_file_name);
  if (!in) return Failure("open .part: " + in.error().message());
  auto out = File::create_fresh(unchecked, true);
  if (!out) return Failure("create " + unchecked.string() + ": " + out.error().message());
  const auto digest = decode(*in, *out, state.raw_size);
  if (!digest) return Failure(digest.error());
  // A recorded digest that does not parse is an empty optional, which equals no digest, so it ends
  // in this same failure.
  if (parse_digest(state) != *digest) return Failure("SHA-256 does not match");
  if (auto synced = out->sync(); !synced) return Failure("sync: " + synced.error().message());
  // Closed by hand so that a late error is reported before the rename.
  if (auto closed = out->close(); !closed) return Failure("sync: " + closed.error().message());
  return {};
}

}  // namespace

std::expected<void, std::string> finish_download(const std::filesystem::path& folder, const State& state,
                                                 const std::filesystem::path& output) {
  auto unchecked = output;
  unchecked += unchecked_suffix;
  auto written = write_checked(folder, state, unchecked);
  if (written) {
    if (auto renamed = paths::rename_over(unchecked, output); !renamed) {
      written = Failure("rename " + unchecked.string() + ": " + renamed.error().message());
    }
  }
  if (!written) {
    remove_entry(unchecked);
    return written;
  }
  // The rename is done; a lost folder flush costs at most a repeated download after a crash.
  (void)sync_folder(output.parent_path());
  return {};
}

}  // namespace ovrid_gui::update::files
