/*
 * Lets a scene compare pictures made from its own look files with the built-in ones. Reading the
 * part writes the files to a temporary folder, has the arts loader read them back, and keeps the
 * looks and the report text in a UserLooksScene; the folder is gone by then. Painting turns that
 * scene into a gallery layout, looking up each listed class and item once with a null looks
 * pointer and once with the scene's looks.
 */
#include "user_looks.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "arts/builtin_looks.hpp"
#include "arts/load_looks.hpp"
#include "arts/look_queries.hpp"
#include "tables/castle_objects.hpp"
#include "items/item_art.hpp"
#include "panels/item_look.hpp"

namespace ovrid_gui::scene {
namespace {

namespace fs = std::filesystem;

constexpr float MARGIN = 8;
constexpr float TITLE_HEIGHT = 20;
constexpr float LABEL_HEIGHT = 16;
constexpr float GAP = 12;
constexpr float REPORT_LINE = 17;

struct Pair {
  std::string title;
  arts::Look built_in, yours;
};

// A name that stays inside the folder it is laid into.
bool inside_name(const std::string& name) {
  // The path is checked part by part: "mobs/hound.txt" passes, "../hound.txt" fails on its first
  // part, and "mobs/" fails because the trailing slash leaves an empty last part.
  const fs::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
  return std::ranges::none_of(path, [](const fs::path& part) { return part == ".." || part.empty(); });
}

// A single text is kept as it is. In a list each line gets a newline, the last one too: two lines
// "a" and "b" give four characters.
std::expected<std::string, SceneFault> file_text(const json::Value& value, const std::string& where) {
  if (const std::string* text = value.text()) return *text;
  const json::Array* lines = value.array();
  if (lines == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where});
  std::string out;
  for (const json::Value& line : *lines) {
    if (line.text() == nullptr) return std::unexpected(SceneFault{SceneError::NotAText, where});
    out += *line.text() + "\n";
  }
  return out;
}

// Owns a path, not yet a folder: load_files creates the directories when it writes, and the
// destructor removes the whole tree. Copying is off because two owners would delete the same tree.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("kestro-scene-" + std::to_string(random()) + std::to_string(random()));
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports a filesystem failure instead of throwing out of a
    // destructor. A folder that was never created is no error.
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::expected<arts::ArtsFolder, SceneFault> load_files(const json::Value& files, const std::string& where) {
  const json::Object* object = files.object();
  if (object == nullptr) return std::unexpected(SceneFault{SceneError::NotAnObject, where});
  // Lives until the return, so the loader's result is complete before the files are deleted, and
  // an early error return removes them too.
  const TemporaryFolder folder;
  const fs::path arts = folder.path() / "arts";
  for (const auto& [name, value] : *object) {
    const std::string at = where + "." + name;
    if (!inside_name(name)) return std::unexpected(SceneFault{SceneError::NotAFileName, at});
    auto text = file_text(value, at);
    if (!text) return std::unexpected(text.error());
    const fs::path file = arts / fs::path(name);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out << *text;
    // The flush pushes buffered bytes out so that a failed write shows up here; a file that could
    // not be opened fails the same test. The stream closes at the end of each round, before the
    // loader reads the folder.
    if (error || !out.flush()) return std::unexpected(SceneFault{SceneError::NotWritten, at});
  }
  return arts::read_arts_folder(arts);
}

// high must fit into Number, since the final cast relies on this range check. With high 255, 15
// passes while 256, -1 and 1.5 are out of range; NaN is refused too, as it equals nothing.
template <typename Number>
std::expected<Number, SceneFault> whole_number(const json::Value& value, double high, const std::string& where) {
  const double* number = value.number();
  if (number == nullptr) return std::unexpected(SceneFault{SceneError::NotANumber, where});
  if (*number < 0 || *number > high || std::floor(*number) != *number) {
    return std::unexpected(SceneFault{SceneError::OutOfRange, where});
  }
  return static_cast<Number>(*number);
}

// A final newline adds no empty line, but an empty line in the middle is kept. An empty text gives
// no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Castle objects are tried first. A kind beyond the end of the name table falls through to the
// monster rows, and a class found in neither is called "no look".
std::string class_name(std::uint16_t monster_class) {
  if (const std::uint8_t kind = castle::object_kind(monster_class); kind < arts::CASTLE_LOOK_NAMES.size()) {
    return std::string(arts::CASTLE_LOOK_NAMES[kind]);
  }
  const arts::MobLookRow* row = arts::mob_look_row(monster_class);
  return row != nullptr ? std::string(row->name) : "no look";
}

// Entries lacking a picture on either side are left out, so the result can be shorter than the two
// lists together. Classes come first, then items, both in scene order.
std::vector<Pair> pairs(const UserLooksScene& scene) {
  std::vector<Pair> out;
  for (const std::uint16_t monster_class : scene.classes) {
    const auto built_in = arts::class_look(monster_class, nullptr);
    const auto yours = arts::class_look(monster_class, scene.looks.get());
    if (!built_in || !yours) continue;
    out.push_back({class_name(monster_class) + " (class " + std::to_string(monster_class) + ")", *built_in, *yours});
  }
  for (const arts::ItemCode code : scene.items) {
    ovrid_client::proto::msg::ItemRecord item;
    item.group = code.group;
    item.index = code.index;
    const auto built_in = panels::item_art_look(item, nullptr);
    const auto yours = panels::item_art_look(item, scene.looks.get());
    if (!built_in || !yours) continue;
    out.push_back({std::string(items::item_art_entry(code)->look) + " (item " + std::to_string(code.group) + ", " +
                       std::to_string(code.index) + ")",
                   *built_in, *yours});
  }
  return out;
}

std::expected<Painting, SceneFault> read_part(const json::Value& value, const std::string& where, SceneWorld&) {
  auto scene = read_user_looks(value, where);
  if (!scene) return std::unexpected(scene.error());
  // The layout is worked out anew on each paint because it depends on that frame's screen.
  return [scene = std::move(*scene)](paint::Painter& painter, SceneFrame& frame) {
    paint_gallery(painter, GalleryOptions{scene.cell, 2, true}, user_looks_layout(scene, frame.screen));
  };
}

const PartRegistration registration{{"user_looks", 500, &read_part}};

}  // namespace

std::expected<UserLooksScene, SceneFault> read_user_looks(const json::Value& value, const std::string& where) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"files", "classes", "items", "cell"}, where); !known) {
    return std::unexpected(known.error());
  }
  UserLooksScene scene;
  auto cell = number_or(value, "cell", scene.cell, 1, 8, where);
  if (!cell) return std::unexpected(cell.error());
  scene.cell = static_cast<float>(*cell);
  if (const json::Value* classes = value.find("classes")) {
    const json::Array* list = classes->array();
    if (list == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".classes"});
    for (const json::Value& entry : *list) {
      auto number = whole_number<std::uint16_t>(entry, 65535, where + ".classes");
      if (!number) return std::unexpected(number.error());
      scene.classes.push_back(*number);
    }
  }
  if (const json::Value* codes = value.find("items")) {
    const json::Array* list = codes->array();
    if (list == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".items"});
    for (const json::Value& entry : *list) {
      const json::Array* pair = entry.array();
      if (pair == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".items"});
      if (pair->size() != 2) return std::unexpected(SceneFault{SceneError::WrongLength, where + ".items"});
      auto group = whole_number<std::uint8_t>((*pair)[0], 255, where + ".items");
      if (!group) return std::unexpected(group.error());
      auto index = whole_number<std::uint8_t>((*pair)[1], 255, where + ".items");
      if (!index) return std::unexpected(index.error());
      scene.items.push_back({*group, *index});
    }
  }
  arts::ArtsFolder loaded;
  if (const json::Value* files = value.find("files")) {
    auto read = load_files(*files, where + ".files");
    if (!read) return std::unexpected(read.error());
    loaded = std::move(*read);
  }
  // The files sat in a folder with a random name. A fixed name, set before report_text runs, keeps
  // that name out of the printed lines.
  loaded.report.folder = "arts";
  scene.report = lines_of(arts::report_text(loaded.report));
  // Copies of the scene share this one read-only set. Without "files" it is a default-made set,
  // not a null pointer.
  scene.looks = std::make_shared<const arts::Looks>(std::move(loaded.looks));
  return scene;
}

GalleryLayout user_looks_layout(const UserLooksScene& scene, const paint::Rect& screen) {
  GalleryLayout layout;
  // A slot is 24 cells wide: at cell 4 it is 96 and a pair takes 204, so a screen 1024 wide holds
  // 1008 / 204, cut down to 4 pairs a row.
  const float slot = 24 * scene.cell;
  const float pair_width = 2 * slot + GAP;
  // At least one pair, however narrow the screen: with zero the loop below would never advance.
  const auto per_row = std::max(1, static_cast<int>((screen.width() - 2 * MARGIN) / pair_width));
  const std::vector<Pair> shown = pairs(scene);
  float y = screen.top + MARGIN;
  for (std::size_t first = 0; first < shown.size(); first += static_cast<std::size_t>(per_row)) {
    const std::size_t last = std::min(shown.size(), first + static_cast<std::size_t>(per_row));
    float tallest = 0;
    for (std::size_t i = first; i < last; ++i) {
      const Pair& pair = shown[i];
      const float left = screen.left + MARGIN + pair_width * static_cast<float>(i - first);
      layout.titles.push_back({pair.title, {left, y}});
      const std::pair<std::string_view, const arts::Look*> sides[] = {{"built-in", &pair.built_in}, {"yours", &pair.yours}};
      for (std::size_t side = 0; side < 2; ++side) {
        const arts::Look& look = *sides[side].second;
        const paint::Size size = arts::picture_size(look.rows, scene.cell);
        const float slot_left = left + slot * static_cast<float>(side);
        tallest = std::max(tallest, size.height);
        // The picture is centred in its slot and its left edge rounded to a whole number. The
        // label's y stays 0 until the row's tallest picture is known.
        layout.entries.push_back({std::string(sides[side].first), look.rows, look.palette,
                                  {std::round(slot_left + (slot - size.width) / 2), y + TITLE_HEIGHT}, scene.cell,
                                  {std::round(slot_left + slot / 2), 0}});
      }
    }
    // Each pair added two entries, so this row's begin at 2 * first: with 4 pairs a row, the
    // second row starts at entry 8. Its labels share one line under the tallest picture.
    for (std::size_t i = 2 * first; i < layout.entries.size(); ++i) {
      layout.entries[i].label_at.y = y + TITLE_HEIGHT + tallest + 2;
    }
    y += TITLE_HEIGHT + tallest + LABEL_HEIGHT + GAP;
  }
  for (const std::string& line : scene.report) {
    layout.titles.push_back({line, {screen.left + MARGIN, y}});
    y += REPORT_LINE;
  }
  layout.bottom = y;
  return layout;
}

}  // namespace ovrid_gui::scene
