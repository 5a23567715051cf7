/*
 * Takes the program from its arguments to the closed window and turns the outcome into a process
 * status. `run` gathers what the app needs in one StartUp value, with the smaller functions
 * choosing the server, data folder, window options and frame limit, and moves that value into the
 * app when the shell asks for it. A parse exit, a problem in the built-in data or an applied
 * update ends it before the window opens.
 */
#include "main/start_up.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <variant>

#include "app/app.hpp"
#include "arts/load_looks.hpp"
#include "assets/window_icon.hpp"
#include "main/crash_hook.hpp"
#include "paths/folders.hpp"
#include "server_address/thread.hpp"
#include "tables/client_tables.hpp"
#include "text/utf8.hpp"
#include "update/start_up.hpp"
#include "update/release/version.hpp"

namespace ovrid_gui::main {

std::optional<std::string> given_server(const std::optional<std::string>& option) {
  // Trimming serves only the blank test; the text is returned with its spaces.
  if (!option || text::trim_white_space(*option).empty()) return std::nullopt;
  return *option;
}

std::filesystem::path choose_data_dir(const std::optional<std::filesystem::path>& option,
                                      const paths::System& system) {
  if (option) return *option;
  return paths::find_data_dir(system);
}

shell::WindowOptions window_options(const config::Config& settings) {
  shell::WindowOptions options;
  options.title = std::string(window_title_prefix) + update::version_text(update::own_version());
  options.app_id = app_id;
  options.min_inner_size = {800, 600};
  const config::WindowMode& size = settings.window.size;
  options.fullscreen = size.is_fullscreen();
  options.inner_size = options.fullscreen ? shell::Size{800, 600} : shell::Size{size.width, size.height};
  options.icon = &assets::window_icon;
  return options;
}

std::optional<int> exit_after_frames(const char* text) {
  if (text == nullptr) return std::nullopt;
  int frames = 0;
  const char* end = text + std::strlen(text);
  const auto [rest, error] = std::from_chars(text, end, frames);
  // The whole text must be one positive number: "60" gives 60, while "60s" leaves a rest, "-5" is
  // not positive and an empty text is a parse error.
  if (error != std::errc() || rest != end || frames <= 0) return std::nullopt;
  return frames;
}

int run(int argc, const char* const* argv) {
  // Comes first, so that a crash in any later step, parsing included, ends through the hook.
  install_crash_hook();

  auto parsed = parse_args(argc, argv);
  if (auto* exit = std::get_if<ParseExit>(&parsed)) {
    std::fputs(exit->out.c_str(), stdout);
    std::fputs(exit->err.c_str(), stderr);
    return exit->status;
  }
  Args args = std::get<Args>(std::move(parsed));

  if (const auto problem = tables::built_in_data_problem()) {
    std::fprintf(stderr, "%s: %s\n", command_name.data(), problem->c_str());
    return EXIT_FAILURE;
  }

  const config::Config settings = config::load();
  // When the update reports true, this process ends with success and starts nothing else. The
  // clean-up below is reached only by a process that goes on to run.
  if (settings.update.auto_update == true && update::apply_at_start()) return EXIT_SUCCESS;
  update::clean_up();

  app::StartUp start_up;
  // Chosen before the pictures are loaded, because they come from this folder.
  start_up.data_dir = choose_data_dir(args.data_dir);
  arts::load_looks(start_up.data_dir);

  // The app gets either the given server text or the pending fetch, not both.
  if (auto server = given_server(args.server)) {
    start_up.server = std::move(*server);
  } else {
    start_up.server_address_rx = server_address::spawn_server_address_fetch(server_address::FetchKind::StartUp);
  }

  auto runtime = app::Runtime::start();
  // Without the runtime the program cannot go on; this prints the fixed crash line and ends with
  // status 101.
  if (!runtime) fatal_error();
  start_up.runtime = std::move(*runtime);
  start_up.username = std::move(args.username);
  start_up.fps = settings.window.fps;
  start_up.auto_update = settings.update.auto_update;

  shell::WindowOptions options = window_options(settings);
  // getenv needs a terminating NUL, which a string_view does not promise; it is there because the
  // constant views a whole literal.
  options.close_after_frames = exit_after_frames(std::getenv(exit_after_frames_variable.data()));
  // The callback refers to the local `start_up` and moves out of it, so it may run only once and
  // only before this function returns.
  const auto shell_result = shell::run_native(
      command_name, std::move(options),
      [&start_up](shell::Context& context) { return app::create_app(context, std::move(start_up)); });
  if (!shell_result) {
    // The copy into a std::string supplies the terminating NUL that %s needs.
    std::fprintf(stderr, "%s: %s\n", command_name.data(), std::string(shell::error_text(shell_result.error())).c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace ovrid_gui::main
