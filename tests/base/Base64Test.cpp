#include "base/Base64.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// The test vectors of RFC 4648, and bytes that use the last two letters of the alphabet.
TEST(Base64, EncodesPaddedAndDecodesBack) {
  struct Case {
    std::string_view bytes;
    std::string_view text;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {"\xFB\xFF", "+/8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text) << c.text;
    EXPECT_EQ(Base64::Decode(c.text), std::string(c.bytes)) << c.text;
  }
}

}  // namespace
}  // namespace base
