#include "host/signin/Pkce.h"

#include <vector>

#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/Exceptions.h"

namespace host {

Pkce Pkce::Create() {
  Pkce pkce;
  pkce.Verifier = RandomText(32);
  pkce.Challenge = ChallengeFor(pkce.Verifier);
  return pkce;
}

std::string Pkce::ChallengeFor(const std::string& verifier) {
  base::Crypto::Sha256Digest digest;
  if (!base::Crypto::Sha256(verifier, digest))
    throw base::InvalidOperationException("SHA-256 is not available.");
  return base::Base64::EncodeUrl(std::string(digest.begin(), digest.end()));
}

std::string Pkce::RandomText(int bytes) {
  std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
  if (!base::Crypto::RandomBytes(buffer))
    throw base::InvalidOperationException("The system's random generator is not available.");
  return base::Base64::EncodeUrl(std::string(buffer.begin(), buffer.end()));
}

}  // namespace host
