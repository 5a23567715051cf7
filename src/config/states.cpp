/*
 * Loads and saves one character's settings as a table inside a shared TOML document. Loading goes
 * from file text to document to named table to Char, and a failure on the way ends in a Char with
 * every field unset. Saving reads the document afresh, swaps in one table and writes the whole
 * text back, so nothing is cached between calls.
 */
#include "config/states.hpp"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "paths/folders.hpp"
#include "paths/text_file.hpp"

namespace ovrid_gui::config {
namespace {

// Loading treats Missing and Broken alike, but saving must tell them apart: a missing file is
// simply created, a broken one is first moved aside.
enum class FileState { Missing, Read, Broken };

struct StatesDocument {
  FileState state = FileState::Missing;
  toml::table table;
};

StatesDocument read_document(const std::filesystem::path& file) {
  const auto text = paths::read_text_file(file);
  if (!text) return {text.error() == paths::ReadError::Missing ? FileState::Missing : FileState::Broken, {}};
  try {
    return {FileState::Read, toml::parse(*text)};
  } catch (const toml::parse_error&) {
    return {FileState::Broken, {}};
  }
}

template <typename T>
bool read_field(const toml::table& table, std::string_view key, std::optional<T>& field) {
  const auto* node = table.get(key);
  // An absent key is a success that leaves the field unset; only a present key with a wrong type
  // or range fails.
  if (node == nullptr) return true;
  if constexpr (std::is_same_v<T, bool>) {
    const auto* value = node->as_boolean();
    if (value == nullptr) return false;
    field = value->get();
  } else {
    const auto* value = node->as_integer();
    // The range is checked before the narrowing cast: 256 would otherwise become 0 and pass as a
    // valid choice.
    if (value == nullptr || value->get() < 0 || value->get() > 255) return false;
    field = static_cast<std::uint8_t>(value->get());
  }
  return true;
}

// Must name the same keys as the reads in read_char and the puts in char_table: a key listed here
// but not handled there would vanish at the next save.
constexpr std::string_view known_keys[] = {"skill", "buff", "auto_hunt", "pk", "music", "sound", "minimap", "names"};

std::optional<Char> read_char(const toml::table& table) {
  Char c;
  const bool ok = read_field(table, "skill", c.skill) && read_field(table, "buff", c.buff) &&
                  read_field(table, "auto_hunt", c.auto_hunt) && read_field(table, "pk", c.pk) &&
                  read_field(table, "music", c.music) && read_field(table, "sound", c.sound) &&
                  read_field(table, "minimap", c.minimap) && read_field(table, "names", c.names);
  if (!ok) return std::nullopt;
  for (const auto& [key, value] : table) {
    if (std::ranges::find(known_keys, key.str()) == std::end(known_keys)) c.other.insert(key, value);
  }
  return c;
}

toml::table char_table(const Char& c) {
  toml::table table;
  const auto put = [&](std::string_view key, const auto& field) {
    if (!field) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(*field)>, bool>) {
      table.insert(key, *field);
    } else {
      table.insert(key, static_cast<std::int64_t>(*field));
    }
  };
  put("skill", c.skill);
  put("buff", c.buff);
  put("auto_hunt", c.auto_hunt);
  put("pk", c.pk);
  put("music", c.music);
  put("sound", c.sound);
  put("minimap", c.minimap);
  put("names", c.names);
  // insert keeps a field that is already there, so the fields win over a stray copy in `other`.
  for (const auto& [key, value] : c.other) table.insert(key, value);
  return table;
}

}  // namespace

std::string_view error_text(StateSaveError error) {
  switch (error) {
    case StateSaveError::CreateFolder:
      return "the folder of the state file cannot be created";
    case StateSaveError::KeepBroken:
      return "the unreadable state file cannot be moved aside";
    case StateSaveError::Write:
      return "the state file cannot be written";
  }
  return "unknown state file error";
}

std::filesystem::path states_path(const paths::System& system) {
  return paths::user_dir_or_cwd(system) / states_file_name;
}

toml::table read_states(const paths::System& system) { return read_document(states_path(system)).table; }

Char load_char(std::string_view name, const paths::System& system) {
  const auto document = read_states(system);
  const auto* table = document.get_as<toml::table>(name);
  if (table == nullptr) return {};
  return read_char(*table).value_or(Char{});
}

std::expected<void, StateSaveError> save_char(std::string_view name, const Char& settings,
                                              const paths::System& system) {
  const auto file = states_path(system);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The call's bool result is also false for a folder that already exists, so only the error code
  // shows a failure.
  if (error) return std::unexpected(StateSaveError::CreateFolder);

  auto document = read_document(file);
  if (document.state == FileState::Broken) {
    // The other characters' tables are in there; keep them for the player instead of dropping them.
    auto kept = file;
    kept += broken_states_suffix;
    // A broken file was read as an empty table, so saving without this rename would overwrite its
    // content. "states.toml" becomes "states.toml.broken", replacing an earlier file of that name.
    std::filesystem::rename(file, kept, error);
    if (error) return std::unexpected(StateSaveError::KeepBroken);
  }
  // Replaces the character's table as a whole, without merging: a key on disk that is neither a
  // set field nor in `other` is gone afterwards.
  document.table.insert_or_assign(name, char_table(settings));

  std::ostringstream text;
  text << toml::toml_formatter{document.table};
  text << '\n';
  if (!paths::replace_file(file, text.str())) return std::unexpected(StateSaveError::Write);
  return {};
}

}  // namespace ovrid_gui::config
