// Scene files through the JSON reader and the scene's parts. Whatever the bytes, the reader ends
// with a value or a fault that lies inside the text, and a scene either reads or names a fault.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json.hpp"
#include "scene_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace scene = ovrid_gui::scene;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = scene::json::parse(text);
  if (!value) {
    if (value.error().line == 0 || value.error().column == 0 || value.error().line > size + 1) std::abort();
    return 0;
  }
  const auto read = scene::read_scene(*value, scene::registered_parts());
  if (read && read->paintings.size() > scene::registered_parts().size()) std::abort();
  return 0;
}
