#include "arts/load_looks.hpp"

#include <memory>
#include <system_error>

#include "arts/builtin_looks.hpp"
#include "arts/look_folder.hpp"
#include "arts/look_names.hpp"
#include "arts/look_queries.hpp"
#include "arts/parse/attack_lines.hpp"
#include "paths/folders.hpp"

namespace ovrid_gui::arts {
namespace {

// What a user look's views point into.
struct StoredLook {
  std::vector<std::string> texts;
  std::vector<std::string_view> rows;
  std::optional<parse::AttackLines> attack;
};

std::string lower_ascii(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string size_text(std::size_t width, std::size_t height) {
  return std::to_string(width) + "×" + std::to_string(height);
}

std::string unknown_name(const std::optional<std::string_view>& hint) {
  if (hint) return "no look is named so; did you mean " + std::string(*hint) + ".txt?";
  return "no look is named so (see the index for names)";
}

class FolderReader {
 public:
  explicit FolderReader(const std::filesystem::path& arts) { out_.report.folder = arts; }

  ArtsFolder read() && {
    read_mobs();
    read_items();
    out_.report.loaded = out_.looks.mobs.size() + out_.looks.items.size();
    return std::move(out_);
  }

 private:
  void skip(const std::string& display, std::string_view message) {
    out_.report.skipped.push_back(display + ": " + std::string(message));
  }

  std::optional<parse::ParsedLook> read_file(const std::filesystem::path& file, const std::string& display) {
    auto bytes = read_look_file(file);
    if (!bytes) {
      skip(display, bytes.error().message);
      return std::nullopt;
    }
    auto look = parse::parse_look(*bytes);
    if (!look) {
      skip(display, look.error().message);
      return std::nullopt;
    }
    return std::move(*look);
  }

  // Moves the rows into storage the registry keeps, and gives the look that views them.
  StoredLook& store(parse::ParsedLook& parsed) {
    auto stored = std::make_shared<StoredLook>();
    stored->texts = std::move(parsed.rows);
    stored->rows.assign(stored->texts.begin(), stored->texts.end());
    StoredLook& kept = *stored;
    out_.looks.storage.push_back(std::move(stored));
    return kept;
  }

  void read_mobs() {
    const auto folder = out_.report.folder / "mobs";
    for (const text::FolderEntry& entry : list_folder(folder, "mobs", out_.report.skipped)) {
      read_mob(entry, "mobs/" + entry.name);
    }
  }

  void read_mob(const text::FolderEntry& entry, const std::string& display) {
    const std::string_view look_name = strip_txt(entry.name).first;
    const std::optional<std::string_view> name = find_monster_name(look_name);
    if (!name) return skip(display, unknown_name(find_monster_name(lower_ascii(look_name))));
    auto parsed = read_file(entry.path, display);
    if (!parsed) return;
    const std::uint32_t width = parsed->width(), height = parsed->height();
    const auto fits = [](std::size_t cells) { return cells >= MIN_MONSTER_CELLS && cells <= MAX_MONSTER_CELLS; };
    if (!fits(width) || !fits(height)) {
      return skip(display, "picture is " + size_text(width, height) + "; a monster is " +
                               std::to_string(MIN_MONSTER_CELLS) + " to " + std::to_string(MAX_MONSTER_CELLS) +
                               " each way");
    }
    const Look builtin = builtin_look(*name).value();
    std::optional<parse::AttackLines> attack;
    std::optional<std::string> dropped;
    if (look_attack(builtin.rows, nullptr)) {
      auto lines = parse::parse_attacks(*parsed, width, height);
      if (lines) {
        attack = std::move(*lines);
      } else {
        dropped = std::move(lines.error().message);
      }
      if (!attack) attack.emplace();  // no usable lines: it lunges
    }
    // Only a file that is taken can lose its attack lines.
    if (out_.looks.mobs.contains(*name)) return skip(display, "another file of this look was read first");
    StoredLook& stored = store(*parsed);
    stored.attack = std::move(attack);
    UserMobLook mob{{stored.rows, parsed->palette()}, std::nullopt, builtin};
    if (stored.attack) mob.attack = LookAttack::from_lines(*stored.attack);
    out_.looks.mobs.emplace(std::string(*name), mob);
    if (dropped) out_.report.dropped.push_back(display + ": " + *dropped);
  }

  void read_items() {
    const auto folder = out_.report.folder / "items";
    for (const text::FolderEntry& entry : list_folder(folder, "items", out_.report.skipped)) {
      std::error_code error;
      if (std::filesystem::is_directory(entry.path, error)) {
        if (is_family(entry.name)) {
          read_family(entry);
        } else {
          out_.report.skipped.push_back("items/" + entry.name + "/: no such family folder");
        }
      } else if (const auto [look_name, txt] = strip_txt(entry.name); txt) {
        const items::ItemArtEntry* item = sheet_entry_anywhere(look_name);
        std::string hint = item != nullptr ? ": move it to items/" + std::string(family_of(*item)) + "/" : "";
        out_.report.skipped.push_back("items/" + entry.name + ": not in a family folder" + hint);
      }
    }
  }

  void read_family(const text::FolderEntry& family) {
    const std::string folder_display = "items/" + family.name;
    for (const text::FolderEntry& entry : list_folder(family.path, folder_display, out_.report.skipped)) {
      read_item(family.name, entry, folder_display + "/" + entry.name);
    }
  }

  void read_item(std::string_view family, const text::FolderEntry& entry, const std::string& display) {
    const std::string_view look_name = strip_txt(entry.name).first;
    const items::ItemArtEntry* item = sheet_entry(family, look_name);
    if (item == nullptr) return skip(display, unknown_name(find_sheet_name(family, lower_ascii(look_name))));
    auto parsed = read_file(entry.path, display);
    if (!parsed) return;
    const auto builtin_rows = item->picture.rows;
    const std::size_t width = builtin_rows.empty() ? 0 : builtin_rows.front().size(), height = builtin_rows.size();
    if (parsed->width() != width || parsed->height() != height) {
      return skip(display, "picture is " + size_text(parsed->width(), parsed->height()) +
                               "; this item must be exactly " + size_text(width, height));
    }
    if (out_.looks.items.contains(item->code)) return skip(display, "another file of this look was read first");
    const Palette palette = parsed->palette();
    out_.looks.items.emplace(item->code, Look{store(*parsed).rows, palette});
  }

  ArtsFolder out_;
};

}  // namespace

ArtsFolder read_arts_folder(const std::filesystem::path& arts) { return FolderReader(arts).read(); }

Looks read_looks(const std::filesystem::path& data_dir, const std::optional<std::filesystem::path>& user_dir) {
  std::vector<std::filesystem::path> candidates{data_dir / "arts"};
  if (user_dir) candidates.push_back(*user_dir / "arts");
  for (const auto& arts : candidates) {
    std::error_code error;
    if (!std::filesystem::is_directory(arts, error)) continue;
    ArtsFolder folder = read_arts_folder(arts);
    // The report is for the player; a folder that cannot take it still gives its looks.
    if (folder.report.loaded > 0 || !folder.report.skipped.empty()) (void)write_report(folder.report);
    if (folder.report.loaded > 0) return std::move(folder.looks);
  }
  return {};
}

void load_looks(const std::filesystem::path& data_dir) { set_looks(read_looks(data_dir, paths::user_dir())); }

}  // namespace ovrid_gui::arts
