#pragma once
// Fixed-width GBK fields of outgoing requests.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ovrid_client::proto::msg {

inline constexpr std::size_t NAME_FIELD_BYTES = 10;
using NameField = std::array<std::uint8_t, NAME_FIELD_BYTES>;

// GBK bytes of a text where a character GBK cannot encode is written as an HTML decimal
// character reference ("&#" digits ";"), and a byte that is not UTF-8 as that of U+FFFD.
[[nodiscard]] std::vector<std::uint8_t> encode_gbk_replacing(std::string_view utf8);

// The GBK length of a text with those replacements; the dialogs show the room left with it.
[[nodiscard]] std::size_t gbk_len(std::string_view utf8);

// A 10-byte name field: the GBK bytes cut to 10 (even inside a two-byte character), zero-padded.
[[nodiscard]] NameField gbk_name_field(std::string_view name);

}  // namespace ovrid_client::proto::msg
