#include "host/signin/Pkce.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

#include "base/Base64.h"
#include "base/Exceptions.h"

namespace host {

Pkce Pkce::Create() {
  Pkce pkce;
  pkce.Verifier = RandomText(32);
  pkce.Challenge = ChallengeFor(pkce.Verifier);
  return pkce;
}

std::string Pkce::ChallengeFor(const std::string& verifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw base::InvalidOperationException("SHA-256 is not available.");
  return base::Base64::EncodeUrl(std::string(reinterpret_cast<const char*>(digest), length));
}

std::string Pkce::RandomText(int bytes) {
  std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1)
    throw base::InvalidOperationException("The system's random generator is not available.");
  return base::Base64::EncodeUrl(std::string(buffer.begin(), buffer.end()));
}

}  // namespace host
