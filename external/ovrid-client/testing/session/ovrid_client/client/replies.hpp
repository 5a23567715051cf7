#pragma once
// The one-shot reply every command but Quit carries.

#include <expected>

#include "ovrid_client/client/reply_values.hpp"
#include "ovrid_client/sync/oneshot.hpp"

namespace ovrid_client::client {

// Success or an error of the command's family.
template <class T, class E>
using ReplyTo = std::expected<T, E>;
template <class T, class E>
using ReplySender = sync::OneshotSender<ReplyTo<T, E>>;

using HaltReply = sync::OneshotSender<HaltAcknowledged>;

}  // namespace ovrid_client::client
