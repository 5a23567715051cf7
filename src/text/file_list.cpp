/*
 * Lists a folder and converts between paths and UTF-8 text. visible_entries reads the folder and
 * pairs each name, made readable by path_text, with its real path; txt_files then narrows that
 * list without reading the folder again. The text form may have lost bytes, so files are reached
 * through the stored path and not through the name.
 */
#include "text/file_list.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "text/utf8.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ovrid_gui::text {
namespace {

#ifdef _WIN32
// A Windows name is UTF-16 that may hold a lone surrogate, which the standard conversion throws
// at; the system's writes U+FFFD for it instead.
std::string utf8_of_wide(const std::wstring& wide) {
  if (wide.empty()) return {};
  // The first call only measures. Passing the length explicitly means no terminating zero is
  // counted or written.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}
#endif

}  // namespace

bool ends_with_txt(std::string_view name) {
  // A cut inside a multi-byte character cannot leave ".txt", so such a name is refused at once.
  // The name ".txt" itself passes.
  if (name.size() < 4 || !is_char_boundary(name, name.size() - 4)) return false;
  std::string tail(name.substr(name.size() - 4));
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // bytes above 0x7F would be where char is signed.
  std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".txt";
}

std::string path_text(const std::filesystem::path& path) {
#ifdef _WIN32
  return utf8_of_wide(path.native());
#else
  return lossy_utf8(path.string());
#endif
}

std::filesystem::path utf8_path(std::string_view text) {
#ifdef _WIN32
  // A char8_t string tells the path constructor that the text is UTF-8.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
  return std::filesystem::path(text);
#endif
}

std::string library_file_name(const std::filesystem::path& path) {
#ifdef _WIN32
  return utf8_of_wide(path.native());
#else
  // The bytes stay as they are: replacing any of them would name a different file.
  return path.string();
#endif
}

std::vector<FolderEntry> visible_entries(const std::filesystem::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  // The error_code forms do not throw. A folder that cannot be opened gives an empty list, and an
  // error on the way ends the loop with the entries gathered so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto name = path_text(it->path().filename());
    if (name.starts_with('.')) continue;
    entries.push_back({name, it->path()});
  }
  return entries;
}

std::vector<FolderEntry> txt_files(const std::vector<FolderEntry>& entries) {
  std::vector<FolderEntry> files;
  for (const auto& entry : entries) {
    std::error_code error;
    // On an error is_regular_file returns false, so an entry that has vanished is skipped, as is a
    // folder called "a.txt".
    if (ends_with_txt(entry.name) && std::filesystem::is_regular_file(entry.path, error)) files.push_back(entry);
  }
  return files;
}

}  // namespace ovrid_gui::text
