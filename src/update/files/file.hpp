#pragma once
// The updater's open files. Every one is opened close-on-exec, so the build started by a swap
// inherits none of them (above all not the held "lock"); none follows a link at its own name, and
// nothing but a regular file is opened, without ever waiting on what lies at the name (a FIFO).

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <system_error>

namespace ovrid_gui::update::files {

template <typename T>
using IoResult = std::expected<T, std::error_code>;

// The updater's own refusals, beside the system's errors.
enum class FileError {
  NotARegularFile = 1,  // a FIFO, a device, a folder or a link where a file belongs
  ForeignFolder,        // the update folder is a link, another user's, or others may write it
};
[[nodiscard]] std::error_code make_error_code(FileError error);

class File {
 public:
  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Read-only; a regular file only.
  [[nodiscard]] static IoResult<File> open_read(const std::filesystem::path& file);
  // Read and write, created when missing, never truncated; positioned at the start; a regular
  // file only.
  [[nodiscard]] static IoResult<File> open_update(const std::filesystem::path& file);
  // A new, empty file for writing. A file or link already at that name goes (a link itself, never
  // what it names), and nothing that appears at the name in between is written through.
  [[nodiscard]] static IoResult<File> create_fresh(const std::filesystem::path& file, bool executable = false);

  // Up to `buffer.size()` bytes from the current position; 0 at the end.
  [[nodiscard]] IoResult<std::size_t> read(std::span<std::uint8_t> buffer);
  // Up to `buffer.size()` bytes from `offset`, leaving the position alone; 0 at the end.
  [[nodiscard]] IoResult<std::size_t> read_at(std::uint64_t offset, std::span<std::uint8_t> buffer);
  // All of `bytes` at the current position, through interruptions and short writes.
  [[nodiscard]] IoResult<void> write_all(std::span<const std::uint8_t> bytes);
  [[nodiscard]] IoResult<std::uint64_t> length() const;
  // Cuts the file to `length` bytes and puts the position there.
  [[nodiscard]] IoResult<void> cut(std::uint64_t length);
  // Flushes the content to disk.
  [[nodiscard]] IoResult<void> sync();
  // An exclusive lock on the whole file without waiting; false when another open file holds it
  // (in this process or another).
  [[nodiscard]] IoResult<bool> try_lock();

  [[nodiscard]] bool is_open() const { return handle_ != closed; }
  // Closes now; the error of the close, if any, is the system's.
  IoResult<void> close();

#if defined(_WIN32)
  using Handle = void*;
  static inline const Handle closed = reinterpret_cast<Handle>(-1);
#else
  using Handle = int;
  static constexpr Handle closed = -1;
#endif

 private:
  explicit File(Handle handle) : handle_(handle) {}
  // The file of a handle just opened; the open's error when it failed (`closed`).
  static IoResult<File> adopt(Handle handle);
  Handle handle_ = closed;
};

// Flushes a folder's entries to disk, so a rename inside it survives a crash.
[[nodiscard]] IoResult<void> sync_folder(const std::filesystem::path& folder);

// Removes a file or a link (never what a link names); false when it could not, true when it is
// gone or was never there.
bool remove_entry(const std::filesystem::path& file);

// Whether anything (a file, a folder, a dangling link) has that name.
[[nodiscard]] bool entry_exists(const std::filesystem::path& file);

}  // namespace ovrid_gui::update::files

template <>
struct std::is_error_code_enum<ovrid_gui::update::files::FileError> : std::true_type {};
