#pragma once

#include <string>
#include <vector>

#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

// The built-in team server's account merged with the accounts the user stored. The built-in account is
// never stored and never replaced: a stored account claiming its id is ignored. Ids compare ordinally.
class AccountCatalog {
 public:
  using Accounts = std::vector<ProviderAccount>;

  // The built-in account first, then the stored ones in order.
  static Accounts All(const ChatSettingsData& settings, const std::string& builtInBaseUrl);
  // The listed account of the active id; else the built-in account.
  static ProviderAccount Active(const ChatSettingsData& settings, const std::string& builtInBaseUrl);
  // The model the account was last saved with: the default model for the active account, else the one
  // the settings remember for it; empty when it has none yet (its server's first model is taken).
  static std::string ModelOf(const ChatSettingsData& settings, const std::string& builtInBaseUrl,
                             const std::string& id);
  // The account in the place of the first entry of its id (any later ones dropped), or appended when
  // the list has none; the built-in id leaves the list as it is.
  static Accounts Upsert(const Accounts& accounts, const ProviderAccount& account);
  static Accounts Remove(const Accounts& accounts, const std::string& id);
};

}  // namespace modules::chat
