#include "base/Crypto.h"

#include <dlfcn.h>
#include <openssl/opensslv.h>

#include <mutex>

#include "base/Exceptions.h"

#if OPENSSL_VERSION_MAJOR != 3
#error "The libcrypto soname below is OpenSSL 3's."
#endif

namespace base {

namespace {

constexpr const char* kCryptoFile = "libcrypto.so.3";

struct EvpMd;
struct EvpEngine;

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

template <class F>
void Resolve(void* handle, const std::string& file, const char* name, F& function) {
  dlerror();
  void* address = dlsym(handle, name);
  if (!address) Refuse(file, std::string("it has no ") + name);
  function = reinterpret_cast<F>(address);
}

Functions Load(const std::string& file) {
  // Never closed, like the library's own state.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    Refuse(file, reason ? reason : "no reason was given");
  }
  Functions functions;
  Resolve(handle, file, "EVP_Digest", functions.Digest);
  Resolve(handle, file, "EVP_sha256", functions.Sha256);
  Resolve(handle, file, "RAND_bytes", functions.RandBytes);
  return functions;
}

const Functions& Library() {
  static std::mutex mutex;
  static Functions functions;
  static bool loaded = false;
  // Tried again on the next call after a failure, which then reports it again.
  std::lock_guard lock(mutex);
  if (!loaded) {
    functions = Load(kCryptoFile);
    loaded = true;
  }
  return functions;
}

}  // namespace

bool Crypto::Sha256(std::string_view bytes, Sha256Digest& digest) {
  const Functions& library = Library();
  unsigned int length = 0;
  return library.Digest(bytes.data(), bytes.size(), digest.data(), &length, library.Sha256(), nullptr) == 1 &&
         length == digest.size();
}

bool Crypto::RandomBytes(std::span<unsigned char> out) {
  if (out.empty()) return true;
  return Library().RandBytes(out.data(), static_cast<int>(out.size())) == 1;
}

void Crypto::Check(const std::string& file) {
  Load(file);
}

}  // namespace base
