/*
 * Hashes and draws random bytes through function pointers resolved from libcrypto at run time. The
 * first call that needs them loads the library under a mutex, and later calls reuse the same
 * table.
 */
#include "base/Crypto.h"

#include <openssl/opensslv.h>

#include <mutex>

#include "base/Exceptions.h"
#include "base/LibraryLoad.h"
#include "base/SharedObject.h"

#if OPENSSL_VERSION_MAJOR != 3
#error "The libcrypto soname below is OpenSSL 3's."
#endif

namespace base {

namespace {

constexpr const char* kCryptoFile = "libcrypto.so.3";

// Left incomplete because only pointers to them are passed along, from Sha256 into Digest.
struct EvpMd;
struct EvpEngine;

// The signatures are written by hand and matched to the library by name alone, so the compiler
// cannot notice one that differs from the real function.
struct Functions {
  int (*Digest)(const void* data, std::size_t count, unsigned char* md, unsigned int* size, const EvpMd* type,
                EvpEngine* engine) = nullptr;
  const EvpMd* (*Sha256)() = nullptr;
  int (*RandBytes)(unsigned char* buffer, int count) = nullptr;
};

[[noreturn]] void Refuse(const std::string& file, const std::string& reason) {
  throw InvalidOperationException("The cryptography library (" + file + ") could not be loaded: " + reason +
                                  ".");
}

Functions Load(const std::string& file) {
  void* handle = shared_object::Open(file, Refuse);
  Functions functions;
  shared_object::Resolve(handle, file, "EVP_Digest", functions.Digest, Refuse);
  shared_object::Resolve(handle, file, "EVP_sha256", functions.Sha256, Refuse);
  shared_object::Resolve(handle, file, "RAND_bytes", functions.RandBytes, Refuse);
  return functions;
}

const Functions& Library() {
  static std::mutex mutex;
  static Functions functions;
  static bool loaded = false;
  // Tried again on the next call after a failure, which then reports it again.
  std::lock_guard lock(mutex);
  if (!loaded) {
    // The exit waits for this load to end rather than finalize the libraries under it.
    LibraryLoad underWay;
    functions = Load(kCryptoFile);
    // Set only after Load returns, so an exception leaves the table unfilled. From here on nothing
    // writes it, which lets callers use the reference after the lock is released.
    loaded = true;
  }
  return functions;
}

}  // namespace

bool Crypto::Sha256(std::string_view bytes, Sha256Digest& digest) {
  const Functions& library = Library();
  unsigned int length = 0;
  // EVP_Digest returns 1 on success; the length it reports must also fill the 32-byte array.
  return library.Digest(bytes.data(), bytes.size(), digest.data(), &length, library.Sha256(), nullptr) == 1 &&
         length == digest.size();
}

bool Crypto::RandomBytes(std::span<unsigned char> out) {
  // An empty span succeeds without loading the library, so it cannot throw.
  if (out.empty()) return true;
  return Library().RandBytes(out.data(), static_cast<int>(out.size())) == 1;
}

void Crypto::Check(const std::string& file) {
  Load(file);
}

}  // namespace base
