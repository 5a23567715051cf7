#include "update/start_up.hpp"

namespace ovrid_gui::update {

bool apply_at_start() { return false; }

void clean_up() {}

std::expected<void, std::string> apply_new_build() { return std::unexpected("no new build has been downloaded"); }

std::optional<std::string_view> platform_id() { return std::nullopt; }

bool can_write_program_dir() { return false; }

}  // namespace ovrid_gui::update
