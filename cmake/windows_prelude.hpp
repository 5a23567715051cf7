#pragma once
// Read before every C++ unit of the Windows build (cmake/windows.cmake). Asio's headers bring
// windows.h into nearly every unit anyway; read here first, its two empty pointer modifiers of
// 16-bit Windows can go, since they take the words near and far from our code. No header read
// after this one uses them.
//
// The POSIX thread library is read first too: Asio builds its threads, mutexes and events on it
// when it has been read before Asio's own headers, and on Win32's own calls otherwise. A unit that
// read Asio before any standard thread header would lay out Asio's objects differently from one
// that did not, and the program would join or close what the other unit left there (a handle of
// the standard output, once).
#include <pthread.h>

#include <winsock2.h>
#include <windows.h>

#undef near
#undef far
