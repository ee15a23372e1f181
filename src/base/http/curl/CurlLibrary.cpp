#include "base/http/curl/CurlLibrary.h"

#include <openssl/opensslv.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/LibraryLoad.h"
#include "base/SharedObject.h"
#include "base/ThreadPool.h"
#include "base/http/HttpMessages.h"

#if OPENSSL_VERSION_MAJOR != 3
#error "The OpenSSL soname below is OpenSSL 3's."
#endif

namespace base::http::curl {
namespace {

// libcurl's soname has been 4 since 7.16; the OpenSSL build of it links OpenSSL 3 on this platform.
constexpr const char* kCurlFile = "libcurl.so.4";
constexpr const char* kSslFile = "libssl.so.3";

[[noreturn]] void Refuse(const std::string& file, const std::string& reason) {
  throw HttpRequestException("The network library (" + file + ") could not be loaded: " + reason + ".");
}

void* Open(const std::string& file) {
  return shared_object::Open(file, Refuse);
}

template <class F>
void Resolve(void* handle, const std::string& file, const char* name, F& function) {
  shared_object::Resolve(handle, file, name, function, Refuse);
}

std::once_flag gLoaded;
// Never destroyed, like the library itself.
std::atomic<const CurlLibrary*> gLibrary = nullptr;

void LoadOnce() {
  if (gLibrary.load(std::memory_order_acquire)) return;
  // The exit waits for this load to end rather than finalize the libraries under it.
  std::optional<LibraryLoad> underWay;
  try {
    underWay.emplace();
  } catch (const InvalidOperationException&) {
    throw HttpRequestException("The network library is not loaded while the program exits.");
  }
  std::call_once(gLoaded, [] {
    auto* library = new CurlLibrary(CurlLibrary::Load(kCurlFile, kSslFile));
    // Thread-safe in this libcurl (7.84 and later), so it may run on whichever thread loads first.
    if (library->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      delete library;
      throw HttpRequestException("The network library could not be started.");
    }
    gLibrary.store(library, std::memory_order_release);
  });
}

// Set for a process that loads the library only when a request needs it.
std::atomic<bool> gOnDemand = false;

void StartPreload() {
  if (gOnDemand.load(std::memory_order_relaxed)) return;
  static std::once_flag started;
  std::call_once(started, [] {
    // On a pool worker, which lives as long as the process: a thread of its own would end right after
    // the load, and its end frees OpenSSL's per-thread state while an exit that no longer waits for the
    // load may be freeing the same state in OpenSSL's exit handler.
    ThreadPool::QueueUserWorkItem([] {
      try {
        LoadOnce();
      } catch (...) {
        // The first request loads again and reports why.
      }
    });
  });
}

std::mutex gPreloadMutex;
int gPreloadHolds = 0;
// gPreloadHolds as last set, for a look without the lock.
std::atomic<int> gHoldsSeen = 0;
// A preload was asked for while held.
bool gPreloadAsked = false;
// Requests that came while held, in the order they came.
std::vector<std::function<void()>> gDeferred;

}  // namespace

CurlLibrary CurlLibrary::Load(const std::string& curlFile, const std::string& sslFile) {
  CurlLibrary l;
  void* curl = Open(curlFile);
  Resolve(curl, curlFile, "curl_global_init", l.GlobalInit);
  Resolve(curl, curlFile, "curl_easy_init", l.EasyInit);
  Resolve(curl, curlFile, "curl_easy_cleanup", l.EasyCleanup);
  Resolve(curl, curlFile, "curl_easy_setopt", l.EasySetopt);
  Resolve(curl, curlFile, "curl_easy_getinfo", l.EasyGetinfo);
  Resolve(curl, curlFile, "curl_easy_perform", l.EasyPerform);
  Resolve(curl, curlFile, "curl_easy_strerror", l.EasyStrerror);
  Resolve(curl, curlFile, "curl_slist_append", l.SlistAppend);
  Resolve(curl, curlFile, "curl_slist_free_all", l.SlistFreeAll);
  Resolve(curl, curlFile, "curl_multi_init", l.MultiInit);
  Resolve(curl, curlFile, "curl_multi_cleanup", l.MultiCleanup);
  Resolve(curl, curlFile, "curl_multi_setopt", l.MultiSetopt);
  Resolve(curl, curlFile, "curl_multi_add_handle", l.MultiAddHandle);
  Resolve(curl, curlFile, "curl_multi_remove_handle", l.MultiRemoveHandle);
  Resolve(curl, curlFile, "curl_multi_socket_action", l.MultiSocketAction);
  Resolve(curl, curlFile, "curl_multi_info_read", l.MultiInfoRead);
  Resolve(curl, curlFile, "curl_multi_strerror", l.MultiStrerror);
  Resolve(curl, curlFile, "curl_multi_assign", l.MultiAssign);
  // Already loaded as libcurl's own dependency: this finds that copy.
  void* ssl = Open(sslFile);
  Resolve(ssl, sslFile, "SSL_CTX_set_cert_verify_callback", l.SslCtxSetCertVerifyCallback);
  // libssl's own dependency, found through its handle.
  Resolve(ssl, sslFile, "X509_verify_cert", l.X509VerifyCert);
  Resolve(ssl, sslFile, "X509_STORE_CTX_get0_cert", l.X509StoreCtxGet0Cert);
  Resolve(ssl, sslFile, "X509_STORE_CTX_get_error", l.X509StoreCtxGetError);
  Resolve(ssl, sslFile, "X509_STORE_CTX_set_error", l.X509StoreCtxSetError);
  Resolve(ssl, sslFile, "X509_check_host", l.X509CheckHost);
  Resolve(ssl, sslFile, "X509_check_ip_asc", l.X509CheckIpAsc);
  Resolve(ssl, sslFile, "i2d_X509", l.I2dX509);
  return l;
}

const CurlLibrary& CurlLibrary::Get() {
  LoadOnce();
  return *gLibrary.load(std::memory_order_acquire);
}

void CurlLibrary::Preload() {
  {
    std::lock_guard lock(gPreloadMutex);
    if (gPreloadHolds > 0) {
      gPreloadAsked = true;
      return;
    }
  }
  StartPreload();
}

void CurlLibrary::LoadOnDemand() {
  gOnDemand.store(true, std::memory_order_relaxed);
}

void CurlLibrary::HoldPreloads() {
  std::lock_guard lock(gPreloadMutex);
  gHoldsSeen = ++gPreloadHolds;
}

bool CurlLibrary::Holding() {
  return gHoldsSeen.load(std::memory_order_relaxed) > 0;
}

void CurlLibrary::ReleasePreloads(bool start) {
  bool go = false;
  std::vector<std::function<void()>> deferred;
  {
    std::lock_guard lock(gPreloadMutex);
    if (gPreloadHolds == 0) return;
    gHoldsSeen = --gPreloadHolds;
    if (gPreloadHolds == 0) {
      go = gPreloadAsked && start;
      deferred.swap(gDeferred);
    }
  }
  if (!deferred.empty()) {
    // One pool thread loads, then hands each request to the pool in turn; they are sent from there.
    ThreadPool::QueueUserWorkItem([deferred = std::move(deferred)]() mutable {
      try {
        LoadOnce();
      } catch (...) {
        // Each request loads again and reports why.
      }
      for (auto& send : deferred) ThreadPool::QueueUserWorkItem(std::move(send));
    });
  } else if (go) {
    StartPreload();
  }
}

bool CurlLibrary::DeferWhileHeld(std::function<void()> send) {
  std::lock_guard lock(gPreloadMutex);
  if (gPreloadHolds == 0) return false;
  gDeferred.push_back(std::move(send));
  return true;
}

}  // namespace base::http::curl
