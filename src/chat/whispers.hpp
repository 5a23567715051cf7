#pragma once
// The chat's memory beyond the line: whom the character whispered with.

#include <string>
#include <vector>

namespace ovrid_gui::chat {

struct ChatExtras {
  std::vector<std::string> whisper_partners;  // newest first
};

}  // namespace ovrid_gui::chat
