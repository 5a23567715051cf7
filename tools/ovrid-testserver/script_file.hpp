#pragma once
// The test server's scripts: the built-in one and the tiny text format of --script.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accounts.hpp"
#include "scripted_server.hpp"

namespace ovrid_testserver {

// Greets, takes any login, then lets the account's room answer everything until the client goes.
[[nodiscard]] std::vector<ovrid_client::test::script::Step> default_script(std::shared_ptr<Accounts> accounts);

// One step per line; blank lines and lines starting with '#' are skipped. The error names the
// line.
[[nodiscard]] std::expected<std::vector<ovrid_client::test::script::Step>, std::string> parse_script(std::string_view text);

// The format, for --help.
[[nodiscard]] std::string_view script_format();

}  // namespace ovrid_testserver
