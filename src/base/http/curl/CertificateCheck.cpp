#include "base/http/curl/CertificateCheck.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <span>
#include <vector>

#include "base/http/Uri.h"
#include "base/http/curl/CurlLibrary.h"

namespace base::http::curl {
namespace {

bool IsIpAddress(const std::string& host) {
  unsigned char address[16];
  return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

bool NamesHost(X509* leaf, const std::string& host) {
  if (IsIpAddress(host)) return Curl().X509CheckIpAsc(leaf, host.c_str(), 0) == 1;
  return Curl().X509CheckHost(leaf, host.c_str(), host.size(), 0, nullptr) == 1;
}

// Replaces OpenSSL's own verification of the server's chain for this connection: it still runs, and the
// rule decides what its verdict means. Refusing here fails the handshake, so the request never leaves.
int VerifyServer(X509_STORE_CTX* store, void* data) {
  const auto* check = static_cast<const CertificateCheck*>(data);
  bool valid = Curl().X509VerifyCert(store) == 1;
  X509* leaf = Curl().X509StoreCtxGet0Cert(store);
  if (valid && leaf && !NamesHost(leaf, check->host)) valid = false;
  std::vector<unsigned char> der;
  if (leaf) {
    int size = Curl().I2dX509(leaf, nullptr);
    if (size > 0) {
      der.resize(static_cast<std::size_t>(size));
      unsigned char* out = der.data();
      Curl().I2dX509(leaf, &out);
    }
  }
  bool accepted = false;
  try {
    accepted = (*check->rule)(std::span<const unsigned char>(der), valid);
  } catch (...) {
    accepted = false;
  }
  if (accepted) {
    Curl().X509StoreCtxSetError(store, X509_V_OK);
    return 1;
  }
  if (Curl().X509StoreCtxGetError(store) == X509_V_OK)
    Curl().X509StoreCtxSetError(store, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

CURLcode InstallVerifier(CURL*, void* context, void* data) {
  Curl().SslCtxSetCertVerifyCallback(static_cast<SSL_CTX*>(context), VerifyServer, data);
  return CURLE_OK;
}

}  // namespace

void ApplyCertificateCheck(CURL* easy, const CurlHttpHandler::Options& options, const std::string& address,
                           CertificateCheck& check) {
  if (!options.ServerCertificate) {
    Curl().EasySetopt(easy, CURLOPT_SSL_CTX_FUNCTION, nullptr);
    Curl().EasySetopt(easy, CURLOPT_SSL_CTX_DATA, nullptr);
    Curl().EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    return;
  }
  check.rule = &options.ServerCertificate;
  auto uri = Uri::TryParse(address);
  check.host = uri ? uri->Host : std::string();
  if (check.host.size() > 2 && check.host.front() == '[')
    check.host = check.host.substr(1, check.host.size() - 2);
  Curl().EasySetopt(easy, CURLOPT_SSL_CTX_FUNCTION, InstallVerifier);
  Curl().EasySetopt(easy, CURLOPT_SSL_CTX_DATA, &check);
  // The name is checked inside the handshake with the chain (above), so that a pinned certificate may
  // carry another name; curl's own check would come after it.
  Curl().EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
}

}  // namespace base::http::curl
