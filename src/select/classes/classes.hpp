#pragma once
// Class names and the classes the create window offers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ovrid_gui::select {

[[nodiscard]] std::string_view class_name(std::uint8_t class_code);

struct CreateClass {
  std::string_view button;
  std::optional<std::string_view> note;  // shown under the buttons when chosen
};

// Indexed by what the create request carries; the class byte is the index shifted into the
// class family bits.
inline constexpr std::array<CreateClass, 5> CREATE_CLASSES{{
    {"魔法师", std::nullopt},
    {"剑士", std::nullopt},
    {"弓箭手", std::nullopt},
    {"魔剑士", "需要一个220级以上的魔法师、剑士或弓箭手"},
    {"圣导师", "需要一个220级以上的魔剑士，且服务器已开放"},
}};

[[nodiscard]] constexpr std::uint8_t class_byte_of_index(std::uint8_t index) {
  return static_cast<std::uint8_t>(index << 5);
}

}  // namespace ovrid_gui::select
