#include "sound/sound.hpp"

namespace ovrid_gui::sound {

Sound Sound::create(const std::filesystem::path& data_dir) { return Sound(data_dir / "sound"); }

}  // namespace ovrid_gui::sound
