#pragma once
// The select screen's failure texts for the name rules and the replies of the client.

#include <string>

#include "ovrid_client/client/name_rules.hpp"
#include "ovrid_client/client/session_errors.hpp"

namespace ovrid_gui::select {

[[nodiscard]] std::string name_error_text(const ovrid_client::client::NameError& error);
[[nodiscard]] std::string character_error_text(const ovrid_client::client::CreateCharacterError& error);
[[nodiscard]] std::string delete_error_text(const ovrid_client::client::DeleteCharacterError& error);
// The notice after a failed world entry; the status line puts "进入失败：" before it.
[[nodiscard]] std::string enter_error_text(const ovrid_client::client::EnterError& error);

}  // namespace ovrid_gui::select
