#pragma once
// How the process's heap treats the memory a frame frees. The software renderer (Mesa's
// llvmpipe) takes several megabytes for each frame's triangles and frees them when the frame is
// drawn; the C library would hand that memory back to the system at once and map it fresh for
// the next frame, a page fault for every 4 KiB it touches again. The heap keeps it instead, and
// gives back what is free at moments chosen for it (after the fonts are built, say).

namespace ovrid_gui::shell {

// For the whole run; call once, before the window opens.
void keep_freed_memory_for_frames();
// Returns the free memory of every heap to the system.
void give_back_free_memory();

}  // namespace ovrid_gui::shell
