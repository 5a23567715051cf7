#pragma once
// What the answers to spoken and whispered lines write in the log.

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::chat {

void on(feedback::MessageLog& log, const vocab::outcome::Say& done);
// A whisper sent is echoed in pink.
void on(feedback::MessageLog& log, const vocab::outcome::Whisper& done);

}  // namespace ovrid_gui::chat
