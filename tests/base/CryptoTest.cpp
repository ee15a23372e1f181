/*
 * Checks hashing, random bytes and the loading of the cryptography library at run time. Hashing
 * and random bytes report success as a boolean and fill a buffer of the caller's, while the load
 * check throws an exception whose message is compared.
 */
#include "base/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Hex.h"

namespace base {
namespace {

std::string HexOf(const Crypto::Sha256Digest& digest) {
  std::string text;
  for (unsigned char byte : digest) AppendHexByte(text, byte, false);
  return text;
}

TEST(Crypto, Sha256OfTheStandardVectors) {
  struct Case {
    std::string input;
    const char* digest;
  };
  // The last input is built with an explicit length, since a plain literal would stop at the zero
  // byte and hash only "a".
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  for (const auto& c : cases) {
    Crypto::Sha256Digest digest{};
    ASSERT_TRUE(Crypto::Sha256(c.input, digest));
    EXPECT_EQ(HexOf(digest), c.digest) << c.input.size();
  }
}

TEST(Crypto, RandomBytesFillTheWholeBuffer) {
  std::vector<unsigned char> first(64, 0), second(64, 0);
  ASSERT_TRUE(Crypto::RandomBytes(first));
  ASSERT_TRUE(Crypto::RandomBytes(second));
  // Two independent 64-byte fills agree with a chance of 1 in 2^512, so equality means the buffers
  // were not filled.
  EXPECT_NE(first, second);
  EXPECT_TRUE(Crypto::RandomBytes({}));
}

TEST(Crypto, ALibraryThatCannotBeLoadedIsOneSentenceNamingItsFile) {
  struct Case {
    const char* file;
    std::string ends;
  };
  const Case cases[] = {
      {"libcrypto-absent.so.3", "."},
      // A shared object that is there but is not libcrypto.
      {"libz.so.1", "it has no EVP_Digest."},
  };
  // Stays empty if nothing is thrown, which then fails the prefix check below.
  for (const auto& c : cases) {
    std::string message;
    try {
      Crypto::Check(c.file);
    } catch (const InvalidOperationException& e) {
      message = e.Message();
    }
    EXPECT_TRUE(
        message.starts_with(std::string("The cryptography library (") + c.file + ") could not be loaded: "))
        << message;
    EXPECT_TRUE(message.ends_with(c.ends)) << message;
  }
  EXPECT_NO_THROW(Crypto::Check("libcrypto.so.3"));
}

}  // namespace
}  // namespace base
