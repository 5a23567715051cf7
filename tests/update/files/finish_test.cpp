/*
 * Checks how finish_download turns a compressed part file into the new build beside the program.
 * The fixture stores a stream under a record that expects certain raw bytes, and the tests then
 * look at the result and at the program folder. Output must have the offered length and digest, a
 * refused stream leaves no file behind, and links at the names to be written are not followed.
 */
#include "update/files/finish.hpp"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "update/release_fixture.hpp"

namespace ovrid_gui::update::files {
namespace {

using testing::Bytes;
using testing::ProgramFolder;

// A frame that declares it needs a 256 MiB window: its size is unknown when it is written.
Bytes wide_window_frame(std::span<const std::uint8_t> raw) {
  ZSTD_CCtx* encoder = ZSTD_createCCtx();
  // 2^28 bytes are 256 MiB, twice the 2^27 (128 MiB) that a zstd decoder accepts by default.
  ZSTD_CCtx_setParameter(encoder, ZSTD_c_windowLog, 28);
  Bytes out(ZSTD_compressBound(raw.size()) + 64);
  ZSTD_outBuffer sink{out.data(), out.size(), 0};
  ZSTD_inBuffer source{raw.data(), raw.size(), 0};
  // The first call must not be ZSTD_e_end: zstd would then take the input as complete, write its
  // size into the header and could shrink the window to fit it.
  ZSTD_compressStream2(encoder, &sink, &source, ZSTD_e_continue);
  // ZSTD_e_end returns how much is still to be flushed, so 0 means that the frame is closed.
  while (ZSTD_compressStream2(encoder, &sink, &source, ZSTD_e_end) != 0) {
  }
  ZSTD_freeCCtx(encoder);
  out.resize(sink.pos);
  return out;
}

class FinishDownload : public ProgramFolder {
 protected:
  // Puts `stream` in the part file under a record that expects `raw`, and decompresses it.
  std::expected<void, std::string> finish(const Bytes& stream, const Bytes& raw) {
    State state = offer_fields(testing::make_release(key, raw).offer);
    // The record takes the stream's own length, so a bad stream is refused for what it
    // decompresses to and not for its compressed size.
    state.size = static_cast<std::uint32_t>(stream.size());
    write("user/update/download.part", std::string(stream.begin(), stream.end()));
    return finish_download(folder(), state, beside(".new"));
  }
  [[nodiscard]] std::vector<std::string> program_entries() const { return entries(root() / "program"); }
};

TEST_F(FinishDownload, WritesAnExecutableNewBuild) {
  const Bytes raw = testing::filler(300'000);  // several chunks each way
  ASSERT_TRUE(finish(testing::zstd_compress(raw), raw));
  EXPECT_EQ(read(beside(".new")), std::string(raw.begin(), raw.end()));
#if !defined(_WIN32)
  struct stat info {};
  // lstat does not follow links, so this also shows that the new build is a file of its own.
  ASSERT_EQ(::lstat(beside(".new").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_NE(info.st_mode & S_IXUSR, 0u);
#endif
  EXPECT_EQ(program_entries(), (std::vector<std::string>{"kestro", "kestro.new"}));
}

TEST_F(FinishDownload, RefusesStreamsThatAreNotTheOfferedBuild) {
  const Bytes raw = testing::filler(100'000);
  const Bytes good = testing::zstd_compress(raw);
  Bytes longer = raw;
  longer.push_back('x');
  Bytes changed = raw;
  // Same length as the offer, so only the digest can give it away.
  changed[50'000] ^= 1;
  struct Case {
    const char* name;
    Bytes stream;
    std::string error;  // the whole text, or its start when it ends in "*"
  };
  // The counts in the errors are the bytes that came out: 99000 from the shortened input, 0 from
  // an empty stream. A stream cut 10 bytes before its end is zstd's error instead, as its frame
  // never closes.
  const Case cases[] = {
      {"one byte more", testing::zstd_compress(longer), "bigger than offered"},
      {"ends short", testing::zstd_compress(std::span(raw).first(99'000)), "99000 bytes, not 100000"},
      {"another digest", testing::zstd_compress(changed), "SHA-256 does not match"},
      {"truncated", Bytes(good.begin(), good.end() - 10), "zstd: *"},
      {"not zstd", testing::filler(5000), "zstd: *"},
      {"empty", {}, "0 bytes, not 100000"},
      {"window over 128 MiB", wide_window_frame(raw), "zstd: *"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(testing::fails_with(finish(c.stream, raw), c.error)) << c.name;
    // Neither kestro.new nor kestro.new.tmp may outlive a refusal.
    EXPECT_EQ(program_entries(), std::vector<std::string>{"kestro"}) << c.name;
  }
}

TEST_F(FinishDownload, NeverWritesThroughAPlantedLink) {
  const Bytes raw = testing::filler(2000);
  const auto victim = write("victim", "not to be touched");
  for (const char* suffix : {".new", ".new.tmp"}) {
    std::filesystem::create_symlink(victim, beside(suffix));
    // Ten bytes where 2000 are expected: a failed run must leave the link's target alone too, and
    // must not stop the good run that follows.
    EXPECT_FALSE(finish(testing::zstd_compress(testing::filler(10)), raw)) << suffix;
    ASSERT_TRUE(finish(testing::zstd_compress(raw), raw)) << suffix;
    EXPECT_EQ(read(victim), "not to be touched") << suffix;
    EXPECT_FALSE(std::filesystem::is_symlink(beside(".new"))) << suffix;
    EXPECT_EQ(read(beside(".new")), std::string(raw.begin(), raw.end())) << suffix;
    // The second round then meets only the link at .new.tmp.
    std::filesystem::remove(beside(".new"));
  }
}

TEST_F(FinishDownload, NamesTheFileItCouldNotOpen) {
  State state = offer_fields(testing::make_release(key, testing::filler(10)).offer);
  EXPECT_TRUE(testing::fails_with(finish_download(folder(), state, beside(".new")), "open .part: *"));
  // With a part file to open, the call gets as far as creating its output, and the error names the
  // temporary file rather than the final one.
  write("user/update/download.part", "x");
  EXPECT_TRUE(testing::fails_with(finish_download(folder(), state, root() / "no-such-folder/kestro.new"),
                                  "create " + (root() / "no-such-folder/kestro.new.tmp").string() + ": *"));
}

}  // namespace
}  // namespace ovrid_gui::update::files
