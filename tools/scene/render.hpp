#pragma once
// Renders a scene the way the application draws: Dear ImGui with the application's fonts, through
// its OpenGL 3 renderer, into an offscreen framebuffer of the scene's physical size. Under Xvfb the
// OpenGL context is Mesa's software renderer, so the pixels do not depend on a graphics card.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string_view>
#include <vector>

#include "scene_file.hpp"

namespace ovrid_gui::scene {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel
};

enum class RenderError { VideoUnavailable, ContextFailed, FramebufferFailed, RendererFailed };
[[nodiscard]] std::string_view error_text(RenderError error);

[[nodiscard]] std::expected<Image, RenderError> render(const Scene& scene);

[[nodiscard]] bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace ovrid_gui::scene
