#pragma once
// Places rectangles in a fixed area, shelf by shelf: a rectangle goes on the first shelf that is
// high enough (but not much higher) and has room left, else on a new shelf below the last. Nothing
// is ever freed one by one: when the area is full, the owner clears it all.

#include <optional>
#include <vector>

namespace ovrid_gui::fonts {

struct Spot {
  int x = 0, y = 0;
  friend bool operator==(const Spot&, const Spot&) = default;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Where a width × height rectangle goes; none when the area has no room for it.
  [[nodiscard]] std::optional<Spot> place(int width, int height);
  void clear();

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  int width_, height_;
  int next_y_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace ovrid_gui::fonts
