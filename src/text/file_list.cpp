#include "text/file_list.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "text/utf8.hpp"

namespace ovrid_gui::text {

bool ends_with_txt(std::string_view name) {
  if (name.size() < 4 || !is_char_boundary(name, name.size() - 4)) return false;
  std::string tail(name.substr(name.size() - 4));
  std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".txt";
}

std::string path_text(const std::filesystem::path& path) {
#ifdef _WIN32
  const auto bytes = path.u8string();
  return lossy_utf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
#else
  return lossy_utf8(path.string());
#endif
}

std::vector<FolderEntry> visible_entries(const std::filesystem::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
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
    if (ends_with_txt(entry.name) && std::filesystem::is_regular_file(entry.path, error)) files.push_back(entry);
  }
  return files;
}

}  // namespace ovrid_gui::text
