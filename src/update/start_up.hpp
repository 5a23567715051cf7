#pragma once
// The updater's steps at start-up. This build has no update platform yet: it never downloads a
// build, so there is nothing to apply and nothing to clean up.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::update {

// Puts a downloaded build that is ready in place and starts it; true when it did. Never here.
[[nodiscard]] bool apply_at_start();

// Removes what an earlier update left beside the program.
void clean_up();

// Puts the downloaded build in place of the running program and starts it; the error says why
// it could not (here always: nothing was downloaded).
[[nodiscard]] std::expected<void, std::string> apply_new_build();

// The build's update platform id; none: this build has no update platform.
[[nodiscard]] std::optional<std::string_view> platform_id();

// Whether a file can be created and removed in the program's folder.
[[nodiscard]] bool can_write_program_dir();

}  // namespace ovrid_gui::update
