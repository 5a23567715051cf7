// ovrid_gui_update_shots OUT_DIR: paints the update notice in each phase and the two update
// questions with the program's fonts and style, and saves each picture as a PNG to look at.
// Needs a display (the test runs it under Xvfb).

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/fonts.hpp"
#include "shell/gl_renderer.hpp"
#include "update/ui/update_prompts.hpp"
#include "update/ui/update_ui.hpp"

namespace {

namespace update = ovrid_gui::update;

constexpr int width = 800;
constexpr int height = 600;
constexpr update::BuildVersion running{0, 2, 3};

bool save_png(const std::string& path) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::vector<unsigned char> flipped(rgb.size());
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    std::copy_n(rgb.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return stbi_write_png(path.c_str(), width, height, 3, flipped.data(), width * 3) != 0;
}

// The world's place: a dark field, the notice in the top right corner.
void notices(const std::vector<update::PhaseRecord>& phases) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, height});
  ImGui::Begin("world", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
  ImGui::GetWindowDrawList()->AddRectFilled({0, 0}, {width, height}, 0xff203028);
  float y = 8;
  for (const update::PhaseRecord& phase : phases) {
    ImGui::SetCursorPos({width - 8 - update::notice_width(phase, running), y});
    (void)update::notice_ui(phase, running);
    y += 32;
  }
  ImGui::End();
}

// The world's top bar as the program shows it over a dark field, the notice where the world view
// puts it and, when asked for, the restart window.
void world(ovrid_gui::update::UpdateNotice& notice) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, height});
  ImGui::Begin("central", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled({0, 0}, {width, height}, IM_COL32(14, 20, 42, 255));
  list.AddRectFilled({0, 0}, {width, 28}, IM_COL32(24, 22, 32, 255));
  (void)ovrid_gui::update::show_update_notice(notice, running);
  (void)ovrid_gui::update::show_restart_prompt(&notice);
  ImGui::End();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ovrid_gui_update_shots OUT_DIR\n", stderr);
    return 2;
  }
  const std::string out = argv[1];
  std::error_code made;
  std::filesystem::create_directories(out, made);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("update shots", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  SDL_GL_MakeCurrent(window, gl);
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ovrid_gui::app::install_fonts();
  ovrid_gui::app::install_gui_options();
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  auto renderer = ovrid_gui::shell::GlRenderer::create();
  if (!renderer) return 1;
  (*renderer)->upload_fonts();

  const update::PhaseRecord offered{update::UpdatePhase::Offered, 0, {0, 2, 4}};
  const update::PhaseRecord downloading{update::UpdatePhase::Downloading, 37, {0, 2, 4}};
  const update::PhaseRecord ready{update::UpdatePhase::Ready, 0, {0, 2, 4}};
  const update::PhaseRecord website{update::UpdatePhase::WebsiteOnly, 0, {1, 0, 0}};
  ovrid_gui::update::UpdateNotice in_world{.phase = downloading};
  ovrid_gui::update::UpdateNotice asking_restart{.phase = ready, .restart_asked = true};
  struct Shot {
    std::string name;
    ImVec2 pointer;
    std::function<void()> paint;
  };
  const std::vector<Shot> shots = {
      {"notices", {-1, -1}, [&] { notices({offered, downloading, ready, website}); }},
      {"notice-hover-offered", {width - 30, 15}, [&] { notices({offered}); }},
      {"notice-hover-ready", {width - 20, 15}, [&] { notices({ready}); }},
      {"restart-window", {-1, -1}, [&] {
         notices({ready});
         (void)update::restart_window({0, 2, 4});
       }},
      {"auto-update-window", {-1, -1}, [&] {
         notices({});
         (void)update::auto_update_window();
       }},
      // Last: the world's restart window is opened and taken down inside its own window.
      {"world-notice", {-1, -1}, [&] { world(in_world); }},
      {"world-restart", {-1, -1}, [&] { world(asking_restart); }},
  };
  int failures = 0;
  for (const Shot& shot : shots) {
    // A few frames: windows settle their size, modals open, tooltips appear.
    for (int frame = 0; frame < 4; ++frame) {
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) ImGui_ImplSDL2_ProcessEvent(&event);
      (*renderer)->begin_frame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::GetIO().MousePos = shot.pointer;
      ImGui::GetIO().DeltaTime = 0.1f;  // the backdrop's dimming is complete by the last frame
      ImGui::NewFrame();
      if (frame == 0) {  // the last shot's
        update::take_down_restart_window();
        update::take_down_auto_update_window();
      }
      shot.paint();
      ImGui::Render();
      glViewport(0, 0, width, height);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      ImDrawData& data = *ImGui::GetDrawData();
      (void)(*renderer)->prepare(data);
      (*renderer)->draw(data);
      if (frame == 3 && !save_png(out + "/" + shot.name + ".png")) ++failures;
      SDL_GL_SwapWindow(window);
    }
  }
  renderer->reset();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
