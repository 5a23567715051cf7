#pragma once
// Installing a finished download as "<exe>.new" and the checks a ready build must pass before it
// is used. The checks answer only yes or no; the installation says why it failed.
// install_download and check_ready block: the update task runs them on the pool for blocking
// work, with their inputs by value.

#include <expected>
#include <filesystem>
#include <string>

#include "update/files/state.hpp"
#include "update/host.hpp"

namespace ovrid_gui::update {

// A ready record passes when it decodes, names a version newer than the running one, is signed
// for this platform by a release key, and "<exe>.new" has its size and SHA-256.
[[nodiscard]] bool verify_new_build(const files::State& state, const Host& host = running_program());

// Turns a complete "download.part" into "<exe>.new" and marks the record ready. The errors:
// an I/O error's text, "not the offered bytes", "no executable", or finish_download's text; the
// record is left as it was unless it succeeds.
[[nodiscard]] std::expected<void, std::string> install_download(const std::filesystem::path& folder,
                                                                const files::State& state,
                                                                const Host& host = running_program());

// Whether the offer's build is already downloaded, ready and good.
[[nodiscard]] bool check_ready(const std::filesystem::path& folder, const UpdateOffer& offer,
                               const Host& host = running_program());

}  // namespace ovrid_gui::update
