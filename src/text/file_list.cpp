#include "text/file_list.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "text/utf8.hpp"

namespace ovrid_gui::text {
namespace {

// Each malformed byte becomes U+FFFD, so the name can always be shown; valid characters stay.
std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t length = 1;
    while (length <= 4 && i + length <= bytes.size() && !is_utf8(bytes.substr(i, length))) ++length;
    if (length <= 4 && i + length <= bytes.size()) {
      out += bytes.substr(i, length);
      i += length;
    } else {
      out += "\xef\xbf\xbd";
      ++i;
    }
  }
  return out;
}

std::string file_name_bytes(const std::filesystem::path& path) {
#ifdef _WIN32
  const auto name = path.filename().u8string();
  return std::string(name.begin(), name.end());
#else
  return path.filename().string();
#endif
}

bool ends_with_txt(std::string_view name) {
  if (name.size() < 4 || !is_char_boundary(name, name.size() - 4)) return false;
  std::string tail(name.substr(name.size() - 4));
  std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".txt";
}

}  // namespace

std::vector<FolderEntry> visible_entries(const std::filesystem::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto name = lossy_utf8(file_name_bytes(it->path()));
    if (name.starts_with('.')) continue;
    entries.push_back({name, it->path()});
  }
  return entries;
}

std::vector<FolderEntry> txt_files(const std::vector<FolderEntry>& entries) {
  std::vector<FolderEntry> files;
  for (const auto& entry : entries) {
    std::error_code error;
    if (ends_with_txt(entry.name) && std::filesystem::is_regular_file(entry.path, error)) files.push_back(entry);
  }
  return files;
}

}  // namespace ovrid_gui::text
