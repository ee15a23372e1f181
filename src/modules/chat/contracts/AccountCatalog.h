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
  // Without the account's id, then the account appended; the built-in id leaves the list as it is.
  // The model the account was last saved with: the default model for the active account, else the one
  // the settings remember for it; empty when it has none yet (its server's first model is taken).
  static std::string ModelOf(const ChatSettingsData& settings, const std::string& builtInBaseUrl,
                             const std::string& id);
  static Accounts Upsert(const Accounts& accounts, const ProviderAccount& account);
  static Accounts Remove(const Accounts& accounts, const std::string& id);
};

}  // namespace modules::chat
