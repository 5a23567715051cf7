#pragma once
// The login form's rules: what a submit needs before a session can start, and how long the two
// fields may grow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "login/login_form.hpp"

namespace ovrid_gui::login {

// The login body carries at most this many bytes of the account and of the password.
inline constexpr std::size_t FIELD_MAX_BYTES = 10;

// The text without Unicode white space (the White_Space property) at both ends.
[[nodiscard]] std::string_view trim_unicode_space(std::string_view text);

// The longest start of `text` of at most `max_bytes` bytes that ends between two characters.
[[nodiscard]] std::string_view clip_utf8(std::string_view text, std::size_t max_bytes);

// The first problem of the form as the text to show, or none when it is complete.
[[nodiscard]] std::optional<std::string_view> check_form(const LoginForm& form);

}  // namespace ovrid_gui::login
