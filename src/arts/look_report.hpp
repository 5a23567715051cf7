#pragma once
// "report.txt": what one arts folder gave, written into that folder for the player: how many looks
// were loaded, each file that was skipped and why, and each look that lost its attack lines.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_gui::arts {

inline constexpr std::string_view REPORT_FILE = "report.txt";

struct LookReport {
  std::filesystem::path folder;
  std::size_t loaded = 0;
  std::vector<std::string> skipped;  // "{display name}: {message}"
  std::vector<std::string> dropped;
};

// The report, one line per "\n". Control characters of names and messages are written as escapes
// ("\n", "\x1b", "\u0085"), so no file name can start a report line of its own.
[[nodiscard]] std::string report_text(const LookReport& report);

// The text with every control character written as an escape.
[[nodiscard]] std::string escape_controls(std::string_view text);

// Replaces the folder's report through a fresh file renamed over it, so a link named like the
// report is replaced, never written through; whether that worked.
[[nodiscard]] bool write_report(const LookReport& report);

}  // namespace ovrid_gui::arts
