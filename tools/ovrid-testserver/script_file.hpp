#pragma once
// The test server's scripts: the built-in one and the tiny text format of --script.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_server.hpp"

namespace ovrid_testserver {

// Greets, takes any login, lists two characters, lets one of them enter the world and stands
// still there until the client leaves.
[[nodiscard]] std::vector<ovrid_client::test::script::Step> default_script();

// One step per line; blank lines and lines starting with '#' are skipped. The error names the
// line.
[[nodiscard]] std::expected<std::vector<ovrid_client::test::script::Step>, std::string> parse_script(std::string_view text);

// The format, for --help.
[[nodiscard]] std::string_view script_format();

}  // namespace ovrid_testserver
