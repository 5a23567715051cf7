// ovrid-scene FILE.json OUT.png: renders a scene file through the application's painters into a
// PNG. Run it under Xvfb (scripts/scene does).

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "render.hpp"
#include "scene_file.hpp"

namespace {

namespace scene = ovrid_gui::scene;

constexpr std::size_t MAX_SCENE_BYTES = 16 * 1024 * 1024;

// Returns 1 so that main can leave with `return fail(...)`, which prints the message and sets the
// exit status in one step.
int fail(const std::string& message) {
  std::fprintf(stderr, "ovrid-scene: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: ovrid-scene FILE.json OUT.png");
  const std::string in = argv[1];
  std::ifstream file(in, std::ios::binary);
  if (!file) return fail(in + ": cannot be read");
  std::string text;
  // Room for one byte past the limit tells a file of exactly 16 MiB, which is accepted, from a
  // longer one, without reading the rest of the longer one.
  text.resize(MAX_SCENE_BYTES + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer leaves the stream in a failed state, so the byte count is used
  // here and not the state. An empty file goes on to the parser as empty text.
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > MAX_SCENE_BYTES) return fail(in + ": larger than 16 MiB");

  const auto json = scene::json::parse(text);
  if (!json) {
    return fail(in + ":" + std::to_string(json.error().line) + ":" + std::to_string(json.error().column) + ": " +
                std::string(scene::json::error_text(json.error().error)));
  }
  const auto read = scene::read_scene(*json, scene::registered_parts());
  if (!read) return fail(in + ": " + read.error().where + ": " + std::string(scene::error_text(read.error().error)));
  const auto image = scene::render(*read);
  if (!image) return fail(std::string(scene::error_text(image.error())));
  if (!scene::write_png(argv[2], *image)) return fail(std::string(argv[2]) + ": cannot be written");
  return 0;
}
