#pragma once
// What the answers to using, moving and picking up items do to the hands, the sounds and the log.

#include "feedback/message_log.hpp"
#include "hand/hands.hpp"
#include "pending/requests.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::panels::item_panels {

namespace O = vocab::outcome;

// A potion eaten or drunk sounds; a skill book says what it taught.
void on(sound::SoundQueues& audio, feedback::MessageLog& log, const O::UseItem& done);
// A jewel's use says what it did to the item's level or option.
void on(hand::Hands& hands, sound::SoundQueues& audio, feedback::MessageLog& log, const O::UseItemOn& done);
void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::MoveItem& done);
void on(feedback::MessageLog& log, const O::PickUp& done);

}  // namespace ovrid_gui::panels::item_panels
