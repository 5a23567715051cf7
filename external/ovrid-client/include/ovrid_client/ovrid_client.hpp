#pragma once
// The whole public API of the game-client library.

#include "ovrid_client/proto/frame.hpp"
