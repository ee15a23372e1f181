#pragma once

#include <curl/curl.h>

#include <string>

#include "base/http/CurlHttpHandler.h"

namespace base::http::curl {

// What the TLS handshake of one connection judges its server by: the handler's rule and the host the
// request named. Lives as long as the transfer whose connection it verifies.
struct CertificateCheck {
  const CurlHttpHandler::ServerCertificateRule* rule = nullptr;
  std::string host;
};

// With a rule, the handshake asks it about the server's certificate before anything of the request is
// sent: the chain and the name are checked by OpenSSL, and the rule hears the leaf certificate and
// whether both held. Sets the options on `easy` for a request to `address`; `check` is filled in.
void ApplyCertificateCheck(CURL* easy, const CurlHttpHandler::Options& options, const std::string& address,
                           CertificateCheck& check);

}  // namespace base::http::curl
