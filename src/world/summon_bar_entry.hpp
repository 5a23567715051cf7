#pragma once
// One row of the summon bar, built each frame from the snapshot.

#include <cstdint>
#include <string>

#include "ovrid_client/object_id.hpp"

namespace ovrid_gui::world {

struct SummonBarEntry {
  std::string name{};
  std::uint32_t alive = 0;
  std::uint32_t life = 0;
  std::uint32_t max_life = 0;
  std::uint16_t known = 0;  // non-zero when `id` is the summon's
  ovrid_client::ObjectId id = 0;
  std::uint8_t percent = 0;  // 0 to 100, as the server sent it
  friend bool operator==(const SummonBarEntry&, const SummonBarEntry&) = default;
};

}  // namespace ovrid_gui::world
