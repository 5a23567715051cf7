#pragma once
// Conversion between character sets, by their iconv names ("UTF-8", "GBK", "GB18030", "UTF-16LE",
// "UTF-16BE"). Each platform has its own form: charset_posix.cpp (iconv), charset_win32.cpp.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ovrid_client::proto {

// What to do at a malformed sequence: how many input bytes to drop and what to write instead;
// dropping none makes the conversion fail there.
struct Mending {
  std::size_t drop = 0;
  std::string_view text;
};
using Mend = Mending (*)(std::span<const std::uint8_t> rest);

// One converter per thread and direction.
class Converter {
 public:
  Converter(const char* to, const char* from);
  ~Converter();
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // False when this platform cannot convert between the two sets.
  [[nodiscard]] bool usable() const;
  // Converts the whole input into `out`, mending malformed sequences with `mend`.
  [[nodiscard]] bool convert(std::span<const std::uint8_t> input, std::string& out, Mend mend);

 private:
  void* handle_;
};

}  // namespace ovrid_client::proto
