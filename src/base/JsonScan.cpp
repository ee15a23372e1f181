/*
 * Byte-wise fallback for the vector scan: walks ASCII and whole UTF-8 sequences until a stop byte,
 * a malformed sequence or the end.
 */
#include "base/JsonScan.h"

#include <cstring>

#include "base/Utf16.h"

namespace base {

const unsigned char* JsonScan::Slow(const unsigned char* p, const unsigned char* end, unsigned char** out) {
  const unsigned char* const start = p;
  char32_t ignored;
  while (p != end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') break;
      ++p;
    } else {
      const int length = DecodeUtf8Sequence(p, end, ignored);
      if (length == 0) break;
      p += length;
    }
  }
  if (out) {
    // The destination may overlap the source, hence memmove.
    std::memmove(*out, start, static_cast<std::size_t>(p - start));
    *out += p - start;
  }
  return p;
}

}  // namespace base
