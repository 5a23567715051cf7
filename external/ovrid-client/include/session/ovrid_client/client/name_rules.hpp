#pragma once
// The checks the handle runs on a character name before it sends one, for the screens that check
// a name as it is typed.

#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::client {

using proto::check_character_name;
using proto::NameError;
using proto::trim_white_space;

}  // namespace ovrid_client::client
