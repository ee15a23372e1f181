#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace base {

// SHA-256 and the system's random bytes, from OpenSSL's libcrypto loaded on first use rather than with
// the program: its thousands of symbols would otherwise cost every start before main, and only
// sign-in and a few chat file names need it. When the library can't be loaded, every call throws an
// InvalidOperationException naming the file and the loader's reason.
class Crypto {
 public:
  using Sha256Digest = std::array<unsigned char, 32>;

  // False when the library could not compute the digest.
  static bool Sha256(std::string_view bytes, Sha256Digest& digest);
  // False when the system's random generator gave nothing.
  static bool RandomBytes(std::span<unsigned char> out);

  // Loads the named file and resolves the functions, without keeping them: the same exception as the
  // calls above when the file is missing or lacks one.
  static void Check(const std::string& file);
};

}  // namespace base
