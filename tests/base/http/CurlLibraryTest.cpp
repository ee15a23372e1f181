/*
 * Checks the run-time loading of libcurl and the TLS library through a table of function pointers.
 * One test makes loading fail and reads the resulting message; the other loads the real libraries,
 * looks at each listed pointer and makes a few calls through them. The libraries named in the
 * tests must be installed for the expected outcomes to occur.
 */
#include "base/http/curl/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "base/http/HttpMessages.h"

namespace base::http::curl {
namespace {

// Turns a refused load into its message so that cases can compare text. A load that succeeds
// returns a marker that matches none of the expected beginnings; exceptions of other types pass
// through and fail the test.
std::string RefusalOf(const std::string& curlFile, const std::string& sslFile) {
  try {
    CurlLibrary::Load(curlFile, sslFile);
  } catch (const HttpRequestException& e) {
    return e.Message();
  }
  return "(loaded)";
}

TEST(CurlLibrary, ALibraryThatCannotBeLoadedIsOneSentenceNamingItsFile) {
  struct Case {
    const char* curl;
    const char* ssl;
    std::string starts;
    std::string ends;
  };
  // Only the beginning and the end of each message are compared, which leaves the reason in the
  // first case open. The last two use a library that exists but lacks the wanted function, once in
  // each position, so the message must name the right one of the two files.
  const Case cases[] = {
      {"libcurl-absent.so.4", "libssl.so.3",
       "The network library (libcurl-absent.so.4) could not be loaded: ", "."},
      // A shared object that is there but is not libcurl.
      {"libz.so.1", "libssl.so.3",
       "The network library (libz.so.1) could not be loaded: ", "it has no curl_global_init."},
      {"libcurl.so.4", "libz.so.1", "The network library (libz.so.1) could not be loaded: ",
       "it has no SSL_CTX_set_cert_verify_callback."},
  };
  for (const auto& c : cases) {
    std::string message = RefusalOf(c.curl, c.ssl);
    EXPECT_TRUE(message.starts_with(c.starts)) << message;
    EXPECT_TRUE(message.ends_with(c.ends)) << message;
  }
}

TEST(CurlLibrary, ResolvesEveryFunctionAndStartsTheLibraryOnce) {
  CurlLibrary::Preload();
  const CurlLibrary& library = CurlLibrary::Get();
  // Both ways of reaching the table must give the same object, not two equal copies.
  EXPECT_EQ(&library, &Curl());
  // The pointers have different function types, so they are cast to one common type to fit in a
  // single array. A function added to the table is checked here only if it gets a row too.
  const void* functions[] = {
      reinterpret_cast<const void*>(library.GlobalInit),
      reinterpret_cast<const void*>(library.EasyInit),
      reinterpret_cast<const void*>(library.EasyCleanup),
      reinterpret_cast<const void*>(library.EasySetopt),
      reinterpret_cast<const void*>(library.EasyGetinfo),
      reinterpret_cast<const void*>(library.EasyPerform),
      reinterpret_cast<const void*>(library.EasyStrerror),
      reinterpret_cast<const void*>(library.SlistAppend),
      reinterpret_cast<const void*>(library.SlistFreeAll),
      reinterpret_cast<const void*>(library.MultiInit),
      reinterpret_cast<const void*>(library.MultiCleanup),
      reinterpret_cast<const void*>(library.MultiSetopt),
      reinterpret_cast<const void*>(library.MultiAddHandle),
      reinterpret_cast<const void*>(library.MultiRemoveHandle),
      reinterpret_cast<const void*>(library.MultiSocketAction),
      reinterpret_cast<const void*>(library.MultiInfoRead),
      reinterpret_cast<const void*>(library.MultiStrerror),
      reinterpret_cast<const void*>(library.MultiAssign),
      reinterpret_cast<const void*>(library.SslCtxSetCertVerifyCallback),
      reinterpret_cast<const void*>(library.X509VerifyCert),
      reinterpret_cast<const void*>(library.X509StoreCtxGet0Cert),
      reinterpret_cast<const void*>(library.X509StoreCtxGetError),
      reinterpret_cast<const void*>(library.X509StoreCtxSetError),
      reinterpret_cast<const void*>(library.X509CheckHost),
      reinterpret_cast<const void*>(library.X509CheckIpAsc),
      reinterpret_cast<const void*>(library.I2dX509),
  };
  // The index printed on failure is the position in the array above, the only clue to which
  // function is missing.
  for (std::size_t i = 0; i < std::size(functions); ++i) EXPECT_NE(functions[i], nullptr) << i;
  // Initialised already: an easy handle works without a global init of the caller's.
  CURL* easy = library.EasyInit();
  // This one is fatal because the handle is used and released below.
  ASSERT_NE(easy, nullptr);
  // The text is libcurl's own, so a match shows that the pointer really leads to the function of
  // that name.
  EXPECT_STREQ(library.EasyStrerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
  library.EasyCleanup(easy);
}

}  // namespace
}  // namespace base::http::curl
