#include "base/http/PercentEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace base::http {
namespace {

TEST(PercentEncoding, EncodesAllButTheUnreservedBytesInUpperCase) {
  EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(PercentEncode("a b+c&d=e/f?"), "a%20b%2Bc%26d%3De%2Ff%3F");
  EXPECT_EQ(PercentEncode("\xC3\xA9\xFF"), "%C3%A9%FF");
  EXPECT_EQ(PercentEncode(""), "");
}

TEST(PercentEncoding, DecodesEscapesOfEitherCaseAndLeavesBrokenOnesAlone) {
  const struct {
    const char* text;
    bool plusIsSpace;
    std::string decoded;
  } cases[] = {
      {"a%20b%2bc", false, "a b+c"}, {"a+b", true, "a b"},
      {"a+b", false, "a+b"},         {"%C3%a9", false, "\xC3\xA9"},
      {"100%", false, "100%"},       {"%4", false, "%4"},
      {"%zz%41", false, "%zzA"},     {"%00x", false, std::string("\0x", 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentDecode(c.text, c.plusIsSpace), c.decoded) << c.text;
  EXPECT_EQ(PercentDecode(PercentEncode("a b+c&\xE2\x82\xAC"), true), "a b+c&\xE2\x82\xAC");
}

}  // namespace
}  // namespace base::http
