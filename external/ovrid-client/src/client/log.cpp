/*
 * Creates the library's named loggers on first use and hands out references to them.
 */
#include "log.hpp"

namespace ovrid_client::client {
namespace {

// The lookup comes first because registering a name twice throws. The clone shares the default
// logger's sinks.
std::shared_ptr<spdlog::logger> module_logger(const char* name) {
  if (auto existing = spdlog::get(name)) return existing;
  auto logger = spdlog::default_logger()->clone(name);
  spdlog::register_logger(logger);
  return logger;
}

}  // namespace

// The static keeps the logger alive and fixes it at the first call, so a default logger set later
// has no effect on it.
spdlog::logger& session_log() {
  static const std::shared_ptr<spdlog::logger> logger = module_logger("ovrid_client::client::session");
  return *logger;
}

spdlog::logger& runner_log() {
  static const std::shared_ptr<spdlog::logger> logger = module_logger("ovrid_client::client::runner");
  return *logger;
}

}  // namespace ovrid_client::client
