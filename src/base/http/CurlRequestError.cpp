#include "base/http/CurlRequestError.h"

namespace base::http {

HttpRequestError CurlRequestError(CURLcode code, std::string_view detail) {
  // libcurl 7.88 has no code of its own for this; its message is the only sign (pinned by a test).
  if (code == CURLE_RECV_ERROR && detail.starts_with("Too large response headers"))
    return HttpRequestError::HeadersTooLarge;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpRequestError::NameResolutionError;
    case CURLE_COULDNT_CONNECT:
      return HttpRequestError::ConnectionError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpRequestError::SecureConnectionError;
    default:
      return HttpRequestError::Unknown;
  }
}

}  // namespace base::http
