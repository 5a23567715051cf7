#pragma once
// What an attack aims at: an object, a skill on an object, a caster-area skill, or a tile.

#include <cstdint>
#include <variant>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_client::client {

// The payload of ClientCommand::Attack.
struct AttackSpecKinds {
  // A weapon attack on an object.
  struct Plain {
    ObjectId target = 0;
    friend bool operator==(const Plain&, const Plain&) = default;
  };
  struct OnTarget {
    ObjectId target = 0;
    std::uint8_t skill = 0;
    friend bool operator==(const OnTarget&, const OnTarget&) = default;
  };
  // A skill of the caster-area table, aimed at `target` or not.
  struct CasterArea {
    bool aimed = false;
    ObjectId target = 0;
    std::uint8_t skill = 0;
    friend bool operator==(const CasterArea&, const CasterArea&) = default;
  };
  // A skill aimed at a tile of the current map.
  struct AtTile {
    std::uint8_t skill = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const AtTile&, const AtTile&) = default;
  };
  using Value = std::variant<Plain, OnTarget, CasterArea, AtTile>;
};

// The alternatives above, as one value.
class AttackSpec : public AttackSpecKinds, public SumType<AttackSpecKinds::Value> {
 public:
  using SumType::SumType;
};

}  // namespace ovrid_client::client
