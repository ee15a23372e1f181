#include "base/Base64.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}, {std::string("\0\xFF\x80", 3), "AP+A"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  EXPECT_EQ(Base64::EncodeUrl("\xFB\xFF"), "-_8");
}

}  // namespace
}  // namespace base
