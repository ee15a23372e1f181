#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>

typedef struct x509_st X509;
typedef struct x509_store_ctx_st X509_STORE_CTX;
typedef struct ssl_ctx_st SSL_CTX;

namespace base::http::curl {

// libcurl, loaded when the first HTTP handler is made rather than with the program. The library and what
// it brings along (TLS, Kerberos, LDAP, SSH, IDN, HTTP/2) are some forty shared objects whose relocation
// cost every start a few milliseconds before main, while many runs (a screen walk over a scripted
// install, most tests) never send a request. The handful of functions the HTTP layer calls are resolved
// here once; nothing else in the program calls libcurl by name.
struct CurlLibrary {
  CURLcode (*GlobalInit)(long flags) = nullptr;
  CURL* (*EasyInit)() = nullptr;
  void (*EasyCleanup)(CURL* easy) = nullptr;
  CURLcode (*EasySetopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*EasyGetinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  CURLcode (*EasyPerform)(CURL* easy) = nullptr;
  const char* (*EasyStrerror)(CURLcode code) = nullptr;
  curl_slist* (*SlistAppend)(curl_slist* list, const char* text) = nullptr;
  void (*SlistFreeAll)(curl_slist* list) = nullptr;
  CURLM* (*MultiInit)() = nullptr;
  CURLMcode (*MultiCleanup)(CURLM* multi) = nullptr;
  CURLMcode (*MultiSetopt)(CURLM* multi, CURLMoption option, ...) = nullptr;
  CURLMcode (*MultiAddHandle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*MultiRemoveHandle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*MultiSocketAction)(CURLM* multi, curl_socket_t socket, int events, int* running) = nullptr;
  CURLMsg* (*MultiInfoRead)(CURLM* multi, int* queued) = nullptr;
  const char* (*MultiStrerror)(CURLMcode code) = nullptr;
  CURLMcode (*MultiAssign)(CURLM* multi, curl_socket_t socket, void* data) = nullptr;
  // From the OpenSSL curl itself links: the certificate rule runs inside its handshake.
  void (*SslCtxSetCertVerifyCallback)(SSL_CTX* context, int (*verify)(X509_STORE_CTX*, void*),
                                      void* data) = nullptr;
  // From the libcrypto beneath it, for that rule: the chain's verdict, the leaf and its names.
  int (*X509VerifyCert)(X509_STORE_CTX* store) = nullptr;
  X509* (*X509StoreCtxGet0Cert)(const X509_STORE_CTX* store) = nullptr;
  int (*X509StoreCtxGetError)(const X509_STORE_CTX* store) = nullptr;
  void (*X509StoreCtxSetError)(X509_STORE_CTX* store, int error) = nullptr;
  int (*X509CheckHost)(X509* leaf, const char* name, size_t length, unsigned int flags,
                       char** peer) = nullptr;
  int (*X509CheckIpAsc)(X509* leaf, const char* address, unsigned int flags) = nullptr;
  int (*I2dX509)(const X509* leaf, unsigned char** out) = nullptr;

  // The process's library, loaded and initialised (curl_global_init) on the first call; a call while a
  // Preload is under way waits for it. When libcurl cannot be loaded, an HttpRequestException whose
  // sentence names the file and the loader's reason, on every call.
  static const CurlLibrary& Get();
  // Starts loading on a thread of its own, once per process, so that the first request finds the library
  // ready: called when a handler is made, which is well before its first request.
  static void Preload();
  // From now on Preload starts nothing: the library loads when the first request needs it (Get), for a
  // process that may well send none and has no core to spare for the load meanwhile.
  static void LoadOnDemand();
  // Holds the library back while some start-up needs the dynamic loader's lock to itself (a window that
  // opens on another thread loads its drawing libraries meanwhile): neither Preload nor a request loads
  // it while held. A Preload asked for meanwhile starts when the last hold is released with `start`;
  // requests deferred meanwhile (DeferWhileHeld) go out at the last release, whichever it is.
  static void HoldPreloads();
  static void ReleasePreloads(bool start);
  // While a hold is on, keeps `send` for the last release, which runs it on the thread pool once the
  // library has loaded (or failed to: the send then meets the failure itself), and answers true. With
  // no hold it keeps nothing and answers false: the caller sends at once.
  static bool DeferWhileHeld(std::function<void()> send);
  // Whether a hold may be on: a cheap look before DeferWhileHeld, which decides.
  static bool Holding();

  // Loads the named shared objects and resolves every function, without initialising the library; the
  // same exception as Get when a file is missing or lacks a function.
  static CurlLibrary Load(const std::string& curlFile, const std::string& sslFile);
};

// The process's libcurl (CurlLibrary::Get).
inline const CurlLibrary& Curl() {
  return CurlLibrary::Get();
}

}  // namespace base::http::curl
