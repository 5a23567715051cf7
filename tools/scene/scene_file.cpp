/*
 * Reads a scene's JSON object into settings and an ordered list of paintings. Parts add themselves
 * to a registry, and read_scene matches each key that is not a setting to a part and calls its
 * reader. The helper functions check one value each and report a fault with the key path where it
 * lies. Reading stops at the first fault, so a scene is either complete or not returned at all.
 */
#include "scene_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ovrid_gui::scene {
namespace {

// The list is created on first use. Registrations run while globals are being initialised, in no
// fixed order across source files, so a plain global might not exist yet when the first part
// arrives.
std::vector<PartReader>& registry() {
  static std::vector<PartReader> parts;
  return parts;
}

// At the top level the path is the bare key. Deeper down it is joined with a dot, so "gallery" and
// "cell" give "gallery.cell".
std::string path_of(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Has to list every key that read_settings reads; one left out would be looked up as a part and
// refused.
constexpr std::string_view SETTING_KEYS[] = {"size", "pixels_per_point", "background", "time"};

}  // namespace

std::string_view error_text(SceneError error) {
  switch (error) {
    case SceneError::NotAnObject: return "expected an object";
    case SceneError::UnknownKey: return "no part of the scene reads this key";
    case SceneError::NotANumber: return "expected a number";
    case SceneError::OutOfRange: return "the number is out of range";
    case SceneError::NotAColour: return "expected a colour written \"0xAARRGGBB\"";
    case SceneError::NotAFlag: return "expected true or false";
    case SceneError::NotAList: return "expected a list";
    case SceneError::WrongLength: return "the list has the wrong length";
    case SceneError::NotAChoice: return "expected one of the names this key takes";
    case SceneError::NotAText: return "expected a text";
    case SceneError::NotAFileName: return "expected a relative file name without \"..\"";
    case SceneError::NotWritten: return "the files could not be written to a temporary folder";
  }
  return "unknown scene error";
}

PartRegistration::PartRegistration(PartReader reader) { registry().push_back(reader); }

// The span looks straight into the registry, so a part registered later may leave it dangling.
// Take it once all registrations are done.
std::span<const PartReader> registered_parts() { return registry(); }

// The returned pointer refers into the given value and lives only as long as that does.
std::expected<const json::Object*, SceneFault> object_at(const json::Value& value, const std::string& where) {
  const json::Object* object = value.object();
  if (object == nullptr) return std::unexpected(SceneFault{SceneError::NotAnObject, where});
  return object;
}

// Refuses the first key outside the list, and the fault names that key rather than the object.
std::expected<void, SceneFault> only_keys(const json::Object& object, std::initializer_list<std::string_view> keys,
                                          const std::string& where) {
  for (const auto& [key, value] : object) {
    if (std::ranges::find(keys, key) == keys.end()) {
      return std::unexpected(SceneFault{SceneError::UnknownKey, path_of(where, key)});
    }
  }
  return {};
}

// A missing key gives the fallback, which is not checked against the limits. A key that is present
// must hold a number within low..high, both ends included.
std::expected<double, SceneFault> number_or(const json::Value& object, std::string_view key, double fallback,
                                            double low, double high, const std::string& where) {
  const json::Value* value = object.find(key);
  if (value == nullptr) return fallback;
  const double* number = value->number();
  if (number == nullptr) return std::unexpected(SceneFault{SceneError::NotANumber, path_of(where, key)});
  // Written as a negated test so that a NaN, for which both comparisons are false, is refused too.
  if (!(*number >= low && *number <= high)) {
    return std::unexpected(SceneFault{SceneError::OutOfRange, path_of(where, key)});
  }
  return *number;
}

std::expected<bool, SceneFault> flag_or(const json::Value& object, std::string_view key, bool fallback,
                                        const std::string& where) {
  const json::Value* value = object.find(key);
  if (value == nullptr) return fallback;
  if (const bool* flag = value->flag()) return *flag;
  return std::unexpected(SceneFault{SceneError::NotAFlag, path_of(where, key)});
}

// Checks the length before the items. A fault in an item carries the list's path without an index.
std::expected<std::vector<double>, SceneFault> numbers_of(const json::Value& value, std::size_t count, double low,
                                                        double high, const std::string& where) {
  const json::Array* list = value.array();
  if (list == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where});
  if (list->size() != count) return std::unexpected(SceneFault{SceneError::WrongLength, where});
  std::vector<double> numbers;
  for (const json::Value& item : *list) {
    const double* number = item.number();
    if (number == nullptr) return std::unexpected(SceneFault{SceneError::NotANumber, where});
    if (!(*number >= low && *number <= high)) return std::unexpected(SceneFault{SceneError::OutOfRange, where});
    numbers.push_back(*number);
  }
  return numbers;
}

std::expected<std::size_t, SceneFault> choice_or(const json::Value& object, std::string_view key,
                                                 std::initializer_list<std::string_view> names, std::size_t fallback,
                                                 const std::string& where) {
  const json::Value* value = object.find(key);
  if (value == nullptr) return fallback;
  const std::string* text = value->text();
  // A value that is not a text is treated like an unknown name, so both end in the same fault.
  const auto found = text == nullptr ? names.end() : std::ranges::find(names, *text);
  if (found == names.end()) return std::unexpected(SceneFault{SceneError::NotAChoice, path_of(where, key)});
  // The position in names is the answer, so their order has to match what the caller does with the
  // index.
  return static_cast<std::size_t>(found - names.begin());
}

std::expected<paint::Colour, SceneFault> colour_or(const json::Value& object, std::string_view key,
                                                   paint::Colour fallback, const std::string& where) {
  const json::Value* value = object.find(key);
  if (value == nullptr) return fallback;
  const std::string* text = value->text();
  std::uint32_t word = 0;
  // Ten characters are the "0x" and exactly eight hex digits, so a short form without the alpha is
  // refused.
  if (text == nullptr || text->size() != 10 || !text->starts_with("0x")) {
    return std::unexpected(SceneFault{SceneError::NotAColour, path_of(where, key)});
  }
  // from_chars does not accept a "0x" prefix, so it starts after it. It also stops quietly at the
  // first character that is no digit: in "0x12G45678" it reads only 12, which the test of end
  // below catches.
  const auto [end, error] = std::from_chars(text->data() + 2, text->data() + text->size(), word, 16);
  if (error != std::errc{} || end != text->data() + text->size()) {
    return std::unexpected(SceneFault{SceneError::NotAColour, path_of(where, key)});
  }
  return paint::argb(word);
}

// Settings that are absent keep the defaults of SceneSettings. Keys it does not know are passed
// over here; read_scene deals with those.
std::expected<SceneSettings, SceneFault> read_settings(const json::Value& file) {
  if (file.object() == nullptr) return std::unexpected(SceneFault{SceneError::NotAnObject, ""});
  SceneSettings settings;
  if (const json::Value* size = file.find("size")) {
    const auto pair = numbers_of(*size, 2, 16, 4096, "size");
    if (!pair) return std::unexpected(pair.error());
    for (const double n : *pair) {
      // The size must be whole points, so 800.5 is refused even though it lies within the limits.
      if (n != std::floor(n)) return std::unexpected(SceneFault{SceneError::OutOfRange, "size"});
    }
    settings.width = static_cast<float>((*pair)[0]);
    settings.height = static_cast<float>((*pair)[1]);
  }
  // Together with the size limit this caps a side at 4096 * 4 = 16384 pixels.
  auto ppp = number_or(file, "pixels_per_point", 1, 0.5, 4, "");
  if (!ppp) return std::unexpected(ppp.error());
  settings.pixels_per_point = static_cast<float>(*ppp);
  auto background = colour_or(file, "background", settings.background, "");
  if (!background) return std::unexpected(background.error());
  settings.background = *background;
  auto time = number_or(file, "time", 0, 0, 1e6, "");
  if (!time) return std::unexpected(time.error());
  settings.time = *time;
  return settings;
}

// The settings are read first, so parts find them in the world wherever they stand in the file.
// This also proves that the file is an object, which the loop below relies on when it dereferences
// object().
std::expected<Scene, SceneFault> read_scene(const json::Value& file, std::span<const PartReader> parts) {
  auto settings = read_settings(file);
  if (!settings) return std::unexpected(settings.error());
  // Held on the heap so that its address stays the same when the Scene is moved.
  auto world = std::make_unique<SceneWorld>(SceneWorld{*settings});
  struct Layered {
    int layer;
    Painting painting;
  };
  std::vector<Layered> layered;
  for (const auto& [key, value] : *file.object()) {
    if (std::ranges::find(SETTING_KEYS, key) != std::end(SETTING_KEYS)) continue;
    const auto part = std::ranges::find(parts, key, &PartReader::key);
    // A key with no setting and no part ends the read.
    if (part == parts.end()) return std::unexpected(SceneFault{SceneError::UnknownKey, key});
    // Readers run in the order the object yields its keys, not in layer order, so a part cannot
    // count on a lower layer having been read before it.
    auto painting = part->read(value, key, *world);
    if (!painting) return std::unexpected(painting.error());
    layered.push_back({part->layer, std::move(*painting)});
  }
  // The sort is stable: parts on the same layer keep the order in which they were read.
  std::ranges::stable_sort(layered, {}, &Layered::layer);
  Scene scene{*settings, std::move(world), {}};
  // The layer numbers are dropped here; from now on the position in the list alone decides what
  // paints over what.
  for (Layered& l : layered) scene.paintings.push_back(std::move(l.painting));
  return scene;
}

}  // namespace ovrid_gui::scene
