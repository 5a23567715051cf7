/*
 * Reads whole UTF-8 files and replaces files so that a reader finds either the old content or the
 * new. replace_file writes a temporary file beside the target, forces it to disk, closes it and
 * only then renames it over the target. Failures come back as values: a ReadError for reading, the
 * system's message for writing.
 */
#include "paths/text_file.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "paths/rename_over.hpp"
#include "text/utf8.hpp"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ovrid_gui::paths {
namespace {

// A name no other writer picks: the target's name, the process and a counter with a random start.
std::filesystem::path temporary_beside(const std::filesystem::path& file) {
  // Atomic, so threads writing at the same moment get different names.
  static std::atomic<std::uint64_t> counter{std::random_device{}()};
#if defined(_WIN32)
  const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
  const auto process = static_cast<unsigned long>(getpid());
#endif
  auto name = file.filename();
  name += ".tmp-" + std::to_string(process) + "-" + std::to_string(counter.fetch_add(1));
  // The same folder keeps both names on one file system, which a plain rename needs.
  return file.parent_path() / name;
}

// The "x" makes opening fail if the name already exists, so no other file is overwritten.
std::FILE* create_exclusive(const std::filesystem::path& file) {
#if defined(_WIN32)
  return _wfopen(file.c_str(), L"wbx");
#else
  return std::fopen(file.c_str(), "wbx");
#endif
}

// fflush only hands the bytes to the system; the second call waits until they are written to the
// device.
bool flush_to_disk(std::FILE* stream) {
  if (std::fflush(stream) != 0) return false;
#if defined(_WIN32)
  return _commit(_fileno(stream)) == 0;
#else
  return fsync(fileno(stream)) == 0;
#endif
}

std::string system_text(int code) { return std::generic_category().message(code); }

}  // namespace

std::string_view error_text(ReadError error) {
  switch (error) {
    case ReadError::Missing:
      return "the file does not exist";
    case ReadError::Unreadable:
      return "the file cannot be read";
    case ReadError::NotText:
      return "the file is not UTF-8 text";
  }
  return "unknown read error";
}

std::expected<std::string, ReadError> read_text_file(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return std::unexpected(ReadError::Missing);
  // A folder or a device of that name is reported as missing too.
  if (!std::filesystem::is_regular_file(status)) return std::unexpected(ReadError::Missing);
  // Binary mode keeps line ends as they are stored on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected(ReadError::Unreadable);
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::unexpected(ReadError::Unreadable);
  if (!text::is_utf8(content)) return std::unexpected(ReadError::NotText);
  return content;
}

std::expected<void, std::string> replace_file(const std::filesystem::path& file, std::string_view content) {
  const auto temporary = temporary_beside(file);
  std::FILE* stream = create_exclusive(temporary);
  if (stream == nullptr) return std::unexpected(system_text(errno));
  const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size();
  // Kept at once, since the flush and close that follow may change errno.
  const int write_error = errno;
  const bool flushed = written && flush_to_disk(stream);
  const int flush_error = errno;
  // Closed even after a failed write, and before removing or renaming, because Windows may refuse
  // both for an open file.
  const bool closed = std::fclose(stream) == 0;
  std::error_code ignored;
  if (!written || !flushed || !closed) {
    std::filesystem::remove(temporary, ignored);
    return std::unexpected(system_text(!written ? write_error : flush_error));
  }
  // Until this succeeds the old file is untouched; on failure only the temporary file is removed.
  if (auto renamed = rename_over(temporary, file); !renamed) {
    std::filesystem::remove(temporary, ignored);
    return std::unexpected(renamed.error().message());
  }
  return {};
}

}  // namespace ovrid_gui::paths
