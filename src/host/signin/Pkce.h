#pragma once

#include <string>

namespace host {

// Proof key for code exchange (RFC 7636, method S256), and the random values of one sign-in.
struct Pkce {
  std::string Verifier;
  std::string Challenge;

  static Pkce Create();
  // Base64url of SHA-256 of the verifier.
  static std::string ChallengeFor(const std::string& verifier);
  // `bytes` random bytes from the system's generator, in Base64url.
  static std::string RandomText(int bytes);
};

}  // namespace host
