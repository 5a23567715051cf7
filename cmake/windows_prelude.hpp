#pragma once
// Read before every C++ unit of the Windows build (cmake/windows.cmake). Asio's headers bring
// windows.h into nearly every unit anyway; read here first, its two empty pointer modifiers of
// 16-bit Windows can go, since they take the words near and far from our code. No header read
// after this one uses them.

#include <winsock2.h>
#include <windows.h>

#undef near
#undef far
