/*
 * Checks that reading a token decodes the base64url text after the first dot and reports whether
 * another dot follows it.
 */
#include "base/JwtPayload.h"

#include <gtest/gtest.h>

#include "base/Base64.h"

namespace base {
namespace {

TEST(JwtPayload, ReadsTheSecondPartAndSaysWhetherASignaturePartFollows) {
  const std::string payload = Base64::EncodeUrl(R"({"sub":"x"})");
  // An empty payload, as in "h..s", is a result and not a failure, whereas "%%%" cannot be
  // decoded. A final dot with nothing behind it still counts as a signature part.
  const struct {
    std::string token;
    std::optional<std::string> json;
    bool signed_;
  } cases[] = {
      {"", std::nullopt, false},
      {"nodots", std::nullopt, false},
      {"h." + payload, R"({"sub":"x"})", false},
      {"h." + payload + ".s", R"({"sub":"x"})", true},
      {"h." + payload + ".", R"({"sub":"x"})", true},
      {"h." + payload + ".s.more", R"({"sub":"x"})", true},
      {"h.%%%.s", std::nullopt, false},
      {"h..s", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    auto read = JwtPayload::Read(c.token);
    ASSERT_EQ(read.has_value(), c.json.has_value());
    if (!read) continue;
    EXPECT_EQ(read->Json, *c.json);
    EXPECT_EQ(read->HasSignaturePart, c.signed_);
  }
}

}  // namespace
}  // namespace base
