#include "base/http/Uri.h"

#include <gtest/gtest.h>

namespace base::http {
namespace {

TEST(Uri, ReadsStrictlyAndNormalises) {
  struct Case {
    const char* text;
    std::optional<std::string> normalised;  // nothing: refused
  };
  const Case cases[] = {
      {"HTTPS://Example.COM/Path?q=A", "https://example.com/Path?q=A"},
      {"https://user@host.example:8443", "https://host.example:8443/"},
      {"http://host.example:80/a#frag", "http://host.example/a"},
      {"https://host.example\\evil.example/x", "https://host.example/evil.example/x"},
      {"http://127.0.0.1\\@evil.example:18080/", std::nullopt},
      {"https://[::1]:5000/", "https://[::1]:5000/"},
      {"ftp://files.example/x", "ftp://files.example/x"},
      {"https://host.example:99999/", std::nullopt},
      {"https://host.example:-1/", std::nullopt},
      {"https://host.example:8x/", std::nullopt},
      {"https://ho st.example/", std::nullopt},
      {"https://host.example/a b", std::nullopt},
      {"https://host.example/\t", std::nullopt},
      {"https://host%2eexample/", std::nullopt},
      {"https://.host.example/", std::nullopt},
      {"https://host..example/", std::nullopt},
      {"https://[::g]/", std::nullopt},
      {"https://[::1/", std::nullopt},
      {"https://[::1]x/", std::nullopt},
      {"https:///path", std::nullopt},
      {"1http://host.example/", std::nullopt},
      {"host.example/path", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto uri = Uri::TryParse(c.text);
    ASSERT_EQ(uri.has_value(), c.normalised.has_value()) << c.text;
    if (uri) {
      EXPECT_EQ(uri->ToString(), *c.normalised) << c.text;
    }
  }
  EXPECT_FALSE(Uri::TryParseHttp("ftp://files.example/x"));
  EXPECT_TRUE(Uri::TryParseHttp("HTTP://files.example/x"));
}

TEST(Uri, SaysWhetherTheAddressCarriedAUserOrPassword) {
  struct Case {
    const char* text;
    bool userInfo;
  };
  const Case cases[] = {
      {"http://user:password@127.0.0.1:28191/v1", true},
      {"https://user@host.example/", true},
      {"http://@host.example/", true},
      {"http://127.0.0.1:28191/v1", false},
      {"http://host.example/a@b", false},
      {"http://host.example/?q=a@b", false},
  };
  for (const auto& c : cases) {
    const auto uri = Uri::TryParse(c.text);
    ASSERT_TRUE(uri) << c.text;
    EXPECT_EQ(uri->HasUserInfo, c.userInfo) << c.text;
    EXPECT_EQ(uri->ToString().find('@') != std::string::npos && c.userInfo, false) << c.text;
  }
}

TEST(Uri, DecidesWhereATokenMayTravel) {
  struct Case {
    const char* text;
    bool loopback;
    bool tokenMayTravel;
  };
  const Case cases[] = {
      {"https://install.example/", false, true},
      {"http://install.example/", false, false},
      {"http://localhost:5000/", true, true},
      {"http://127.0.0.1/", true, true},
      {"http://127.255.0.9/", true, true},
      {"http://[::1]:80/", true, true},
      {"http://127.0.0.256/", false, false},
      {"http://127.0.0/", false, false},
      {"http://127.0.0.1.example/", false, false},
      {"http://localhost.example/", false, false},
      {"ws://localhost/", true, false},
  };
  for (const auto& c : cases) {
    auto uri = Uri::TryParse(c.text);
    ASSERT_TRUE(uri) << c.text;
    EXPECT_EQ(uri->IsLoopback(), c.loopback) << c.text;
    EXPECT_EQ(uri->IsHttpsOrLocalHttp(), c.tokenMayTravel) << c.text;
  }
}

}  // namespace
}  // namespace base::http
