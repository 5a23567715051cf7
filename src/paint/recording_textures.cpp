/*
 * Records each upload in memory under a made-up id and fails one upload on request.
 */
#include "paint/recording_textures.hpp"

namespace ovrid_gui::paint {

std::expected<TextureId, TextureError> RecordingTextureService::upload(std::string_view name, const RgbaImage& image,
                                                                      TextureFilter filter) {
  if (fail_next_) {
    fail_next_ = false;
    return std::unexpected(TextureError::UploadFailed);
  }
  // Ids start at 1, so none is the null id.
  const auto id = reinterpret_cast<TextureId>(next_id_++);
  created_.push_back({id, std::string(name), filter, image});
  return id;
}

}  // namespace ovrid_gui::paint
