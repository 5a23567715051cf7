// Received text fields: any bytes decode to valid UTF-8 without white space at either end.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "ovrid_client/proto/text.hpp"

namespace {

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ovrid_client::proto;
  const std::string text = decode_gbk_field(std::span{data, size});
  if (!is_utf8(text) || trim_white_space(text) != text) std::abort();
  // What the decoder gives is text the checks can work on.
  (void)check_gbk_text(text, 1000);
  (void)check_character_name(text);
  return 0;
}
