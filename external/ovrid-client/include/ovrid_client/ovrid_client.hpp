#pragma once
// The whole public API of the game-client library.

#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/session_errors.hpp"
#include "ovrid_client/client/social_errors.hpp"
#include "ovrid_client/client/word_forms.hpp"
#include "ovrid_client/data/guild_name_error.hpp"
#include "ovrid_client/client/client_error.hpp"
