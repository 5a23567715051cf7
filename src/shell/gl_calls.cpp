/*
 * Looks up OpenGL functions by name through SDL and stores them as pointers in GlCalls. An OpenGL
 * context must be current when load() runs, as both the lookups and the version query refer to it.
 * The result covers the required functions only; the one optional function is left to its own
 * pointer.
 */
#include "shell/gl_calls.hpp"

#include <SDL.h>

namespace ovrid_gui::shell {
namespace {

// Call is deduced from the pointer being filled, so each address is cast to that member's own
// type.
template <class Call>
bool get(Call& call, const char* name) {
  call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
  return call != nullptr;
}

}  // namespace

bool GlCalls::load() {
  // The chain stops at the first missing function and leaves the later pointers as they were, so
  // after a false result the set must not be used.
  const bool all = get(active_texture, "glActiveTexture") && get(blend_equation, "glBlendEquation") &&
                   get(blend_func_separate, "glBlendFuncSeparate") && get(gen_buffers, "glGenBuffers") &&
                   get(delete_buffers, "glDeleteBuffers") && get(bind_buffer, "glBindBuffer") &&
                   get(buffer_data, "glBufferData") && get(buffer_sub_data, "glBufferSubData") &&
                   get(gen_vertex_arrays, "glGenVertexArrays") && get(delete_vertex_arrays, "glDeleteVertexArrays") &&
                   get(bind_vertex_array, "glBindVertexArray") &&
                   get(enable_vertex_attrib_array, "glEnableVertexAttribArray") &&
                   get(vertex_attrib_pointer, "glVertexAttribPointer") && get(create_shader, "glCreateShader") &&
                   get(shader_source, "glShaderSource") && get(compile_shader, "glCompileShader") &&
                   get(get_shader_iv, "glGetShaderiv") && get(delete_shader, "glDeleteShader") &&
                   get(create_program, "glCreateProgram") && get(attach_shader, "glAttachShader") &&
                   get(bind_attrib_location, "glBindAttribLocation") && get(link_program, "glLinkProgram") &&
                   get(get_program_iv, "glGetProgramiv") && get(delete_program, "glDeleteProgram") &&
                   get(use_program, "glUseProgram") && get(get_uniform_location, "glGetUniformLocation") &&
                   get(uniform_1i, "glUniform1i") && get(uniform_matrix_4fv, "glUniformMatrix4fv");
  // Contexts older than 3.0 do not know these queries and leave the zeros in place, which skips
  // the optional lookup.
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // This function is core since OpenGL 3.2: 3.1 skips it, 3.2 and 4.0 look it up. The version is
  // checked because some platforms return a non-null address even for unsupported functions.
  if (major > 3 || (major == 3 && minor >= 2)) (void)get(draw_elements_base_vertex, "glDrawElementsBaseVertex");
  return all;
}

}  // namespace ovrid_gui::shell
