#include "charset.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace ovrid_client::proto {
namespace {

iconv_t descriptor(void* handle) { return static_cast<iconv_t>(handle); }

}  // namespace

Converter::Converter(const char* to, const char* from) : handle_{iconv_open(to, from)} {}

Converter::~Converter() {
  if (usable()) iconv_close(descriptor(handle_));
}

bool Converter::usable() const { return descriptor(handle_) != reinterpret_cast<iconv_t>(-1); }

bool Converter::convert(std::span<const std::uint8_t> input, std::string& out, Mend mend) {
  const iconv_t cd = descriptor(handle_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.resize(input.size() * 3 + 8);
  // iconv's interface is not const-correct; it never writes through the input pointer.
  char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
  std::size_t in_left = input.size();
  std::size_t used = 0;
  while (in_left > 0) {
    char* dst = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t done = iconv(cd, &in, &in_left, &dst, &out_left);
    used = out.size() - out_left;
    if (done != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ (malformed) or EINVAL (cut short at the end).
    const Mending fix = mend(std::span{reinterpret_cast<const std::uint8_t*>(in), in_left});
    if (fix.drop == 0) return false;
    out.resize(std::max(out.size(), used + fix.text.size() + in_left * 3 + 8));
    out.replace(used, fix.text.size(), fix.text);
    used += fix.text.size();
    const std::size_t drop = std::min(fix.drop, in_left);
    in += drop;
    in_left -= drop;
  }
  out.resize(used);
  return true;
}

}  // namespace ovrid_client::proto
