#pragma once
// What the folder rules ask of the operating system, behind one interface so that tests can run
// every rule in temporary folders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace ovrid_gui::paths {

class System {
 public:
  virtual ~System() = default;
  // The running executable as the system reports it; none when it cannot tell.
  [[nodiscard]] virtual std::optional<std::filesystem::path> executable() const = 0;
  // An environment variable as a path; none when it is unset or empty.
  [[nodiscard]] virtual std::optional<std::filesystem::path> environment(std::string_view name) const = 0;
  // The folder that stands for the working directory: "." on the real system.
  [[nodiscard]] virtual std::filesystem::path working_dir() const = 0;
};

// The operating system this process runs on.
[[nodiscard]] const System& host_system();

}  // namespace ovrid_gui::paths
