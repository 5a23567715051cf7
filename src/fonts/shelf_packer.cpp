#include "fonts/shelf_packer.hpp"

namespace ovrid_gui::fonts {

std::optional<Spot> ShelfPacker::place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  // A shelf at most a quarter higher than the rectangle, so glyphs of one size share shelves
  // without wasting the room of a taller size.
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height + height / 4 + 1 && width_ - shelf.used >= width) {
      const Spot spot{shelf.used, shelf.y};
      shelf.used += width;
      return spot;
    }
  }
  if (height_ - next_y_ < height) return std::nullopt;
  shelves_.push_back({next_y_, height, width});
  next_y_ += height;
  return Spot{0, shelves_.back().y};
}

void ShelfPacker::clear() {
  shelves_.clear();
  next_y_ = 0;
}

}  // namespace ovrid_gui::fonts
