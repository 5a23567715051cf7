#pragma once
// Links and owners planted at the updater's names, as someone who may write the folder could.

#include <filesystem>

namespace ovrid_gui::update::testing {

// A symbolic link at `at` that names `target` (a folder when `folder`); false when none can be
// made. Under Wine, which makes none of its own, it is a link of the host's file system.
[[nodiscard]] bool plant_link(const std::filesystem::path& at, const std::filesystem::path& target, bool folder = false);

#if defined(_WIN32)
// Makes another user the owner of `path`; false when the system does not let the test. Under Wine
// the host's owner is changed, which Wine reports as the owner.
[[nodiscard]] bool give_to_another_user(const std::filesystem::path& path);
#endif

// Whether the system shows its programs the link at `link` as a link (Wine follows its host's
// links without a word, so a refusal of links cannot be seen there).
[[nodiscard]] bool links_are_seen(const std::filesystem::path& link);

}  // namespace ovrid_gui::update::testing
