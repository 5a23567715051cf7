#pragma once
// The update platform of this build: which offered builds it can run.

#include <optional>
#include <string_view>

namespace ovrid_gui::update {

// "windows-x86_64" for a Windows x86-64 build; none for any other, which then never asks for,
// accepts or swaps in a build (the game server offers only that platform's executables). Only a
// test build's own identity names another platform.
[[nodiscard]] std::optional<std::string_view> platform_id();

}  // namespace ovrid_gui::update
