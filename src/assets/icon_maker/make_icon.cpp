// Draws the program's window icon, a 512 by 512 RGBA picture, and writes it as PNG: a dark tile
// with a gold ring around blue-green peaks in a band of mist under a small sun; with a second file
// name, also as the Windows icon file of the program. Run at build time; the picture is drawn from
// shapes, so the repository holds no binary file for it.

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int size = 512;
constexpr int samples = 4;  // per axis, for smooth edges

struct Rgba {
  float r, g, b, a;
};

Rgba over(Rgba top, Rgba below) {
  const float a = top.a + below.a * (1.0f - top.a);
  if (a <= 0.0f) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1.0f - top.a)) / a; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

float ridge(float x, float peak_x, float peak_y, float slope) { return peak_y + std::abs(x - peak_x) * slope; }

// The colour of one point, x and y from 0 to 1, y downwards.
Rgba shade(float x, float y) {
  const float dx = x - 0.5f, dy = y - 0.5f;
  const float r = std::sqrt(dx * dx + dy * dy);
  // Rounded square tile.
  const float qx = std::max(std::abs(dx) - 0.38f, 0.0f), qy = std::max(std::abs(dy) - 0.38f, 0.0f);
  if (std::sqrt(qx * qx + qy * qy) > 0.1f) return {0, 0, 0, 0};
  Rgba colour{0.08f + 0.05f * y, 0.10f + 0.06f * y, 0.13f + 0.06f * y, 1.0f};

  if (r < 0.36f) {
    // Sky inside the ring, lighter towards the horizon.
    colour = {0.12f + 0.25f * y, 0.20f + 0.30f * y, 0.30f + 0.25f * y, 1.0f};
    const float sun = std::hypot(x - 0.64f, y - 0.36f);
    if (sun < 0.07f) colour = over({0.96f, 0.80f, 0.36f, 1.0f}, colour);
    const float far = std::min(ridge(x, 0.36f, 0.40f, 1.1f), ridge(x, 0.70f, 0.47f, 0.9f));
    if (y > far) colour = {0.18f, 0.42f, 0.46f, 1.0f};
    const float mist = std::exp(-std::pow((y - 0.62f) / 0.035f, 2.0f));
    colour = over({0.90f, 0.95f, 0.96f, 0.75f * mist}, colour);
    const float near = std::min(ridge(x, 0.52f, 0.50f, 1.3f), ridge(x, 0.22f, 0.60f, 0.8f));
    if (y > near) colour = {0.08f, 0.28f, 0.30f + 0.1f * (y - near), 1.0f};
  }
  const float ring = std::abs(r - 0.38f);
  if (ring < 0.025f) colour = {0.86f, 0.68f, 0.27f, 1.0f};
  return colour;
}

// The picture, `pixels_across` square, RGBA; the drawing is made of shapes, so any size is sharp.
std::vector<unsigned char> draw(int pixels_across) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(pixels_across) * pixels_across * 4);
  for (int py = 0; py < pixels_across; ++py) {
    for (int px = 0; px < pixels_across; ++px) {
      std::array<float, 4> sum{};
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Rgba c = shade((px + (sx + 0.5f) / samples) / pixels_across, (py + (sy + 0.5f) / samples) / pixels_across);
          sum[0] += c.r * c.a, sum[1] += c.g * c.a, sum[2] += c.b * c.a, sum[3] += c.a;
        }
      }
      unsigned char* out = &pixels[(static_cast<std::size_t>(py) * pixels_across + px) * 4];
      const float a = sum[3] / (samples * samples);
      for (int i = 0; i < 3; ++i) {
        const float value = sum[3] > 0.0f ? sum[i] / sum[3] : 0.0f;
        out[i] = static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
      }
      out[3] = static_cast<unsigned char>(std::lround(a * 255.0f));
    }
  }
  return pixels;
}

void append_le(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A Windows icon file (the program file's icon) holding one 256 by 256 picture as PNG.
bool write_ico(const char* file) {
  constexpr int across = 256;
  const std::vector<unsigned char> pixels = draw(across);
  std::vector<unsigned char> png;
  const auto collect = [](void* context, void* data, int length) {
    auto& bytes = *static_cast<std::vector<unsigned char>*>(context);
    const auto* from = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), from, from + length);
  };
  if (stbi_write_png_to_func(collect, &png, across, across, 4, pixels.data(), across * 4) == 0) return false;
  std::vector<unsigned char> ico;
  append_le(ico, 0, 2);  // reserved
  append_le(ico, 1, 2);  // an icon
  append_le(ico, 1, 2);  // one picture
  append_le(ico, 0, 1);  // 0 stands for 256 pixels across
  append_le(ico, 0, 1);  // and down
  append_le(ico, 0, 1);  // no palette
  append_le(ico, 0, 1);
  append_le(ico, 1, 2);   // planes
  append_le(ico, 32, 2);  // bits per pixel
  append_le(ico, static_cast<std::uint32_t>(png.size()), 4);
  append_le(ico, 22, 4);  // where the picture starts: after this header and its one entry
  ico.insert(ico.end(), png.begin(), png.end());
  std::FILE* out = std::fopen(file, "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(ico.data(), 1, ico.size(), out) == ico.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_icon OUT.png [OUT.ico]\n");
    return 2;
  }
  const std::vector<unsigned char> pixels = draw(size);
  if (stbi_write_png(argv[1], size, size, 4, pixels.data(), size * 4) == 0) return 1;
  return argc == 3 && !write_ico(argv[2]) ? 1 : 0;
}
