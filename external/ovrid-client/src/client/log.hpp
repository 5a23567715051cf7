#pragma once
// The library's loggers, named by module path; they write where the default logger writes.

#include <memory>

#include <spdlog/spdlog.h>

namespace ovrid_client::client {

[[nodiscard]] spdlog::logger& session_log();
[[nodiscard]] spdlog::logger& runner_log();

}  // namespace ovrid_client::client
