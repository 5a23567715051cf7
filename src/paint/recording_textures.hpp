#pragma once
// A texture service without a graphics library: it keeps a copy of every image it is given, and
// the tests of the code that builds textures read it.

#include <cstdint>
#include <string>
#include <vector>

#include "paint/texture_service.hpp"

namespace ovrid_gui::paint {

struct RecordedTexture {
  TextureId id = nullptr;
  std::string name;
  TextureFilter filter = TextureFilter::Nearest;
  RgbaImage image;
};

class RecordingTextureService final : public TextureService {
 public:
  explicit RecordingTextureService(int max_side = 16384) : max_side_(max_side) {}
  ~RecordingTextureService() override { destroy_released(); }

  [[nodiscard]] int max_side() const override { return max_side_; }
  // The next upload fails as the graphics library can.
  void fail_next_upload() { fail_next_ = true; }

  [[nodiscard]] const std::vector<RecordedTexture>& created() const { return created_; }
  [[nodiscard]] const std::vector<TextureId>& destroyed() const { return destroyed_; }

 private:
  [[nodiscard]] std::expected<TextureId, TextureError> upload(std::string_view name, const RgbaImage& image,
                                                              TextureFilter filter) override;
  void destroy(TextureId id) override { destroyed_.push_back(id); }

  int max_side_;
  bool fail_next_ = false;
  std::uintptr_t next_id_ = 1;
  std::vector<RecordedTexture> created_;
  std::vector<TextureId> destroyed_;
};

}  // namespace ovrid_gui::paint
