#pragma once

#include <string_view>

namespace modules::datafactory {

// Rules over linked services.
class LinkedServiceRules {
 public:
  // Whether an endpoint text seems to carry a credential, so that it must not be shown: an assignment
  // of a key, password or signature, an account key, or a password in a URL's user information
  // ("scheme://user:password@host"). A plain "user@host" is not one.
  static bool LooksLikeASecret(std::string_view endpoint);
};

}  // namespace modules::datafactory
