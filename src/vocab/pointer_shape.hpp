#pragma once
// Which of the program's painted pointers a screen asks for.

#include <cstdint>

namespace ovrid_gui::vocab {

enum class PointerShape : std::uint8_t { Arrow, Grabbing, Crosshair };

}  // namespace ovrid_gui::vocab
