/*
 * Merges the built-in account with the stored ones and edits the stored list by account id. All
 * puts the built-in account first, so its result is never empty, which Active relies on when it
 * falls back to the front. Upsert and Remove return a changed copy and leave the list they are
 * given untouched.
 */
#include "modules/chat/contracts/AccountCatalog.h"

namespace modules::chat {

AccountCatalog::Accounts AccountCatalog::All(const ChatSettingsData& settings,
                                             const std::string& builtInBaseUrl) {
  Accounts all{ProviderAccount::Ludrin(builtInBaseUrl)};
  if (settings.Accounts)
    for (const ProviderAccount& account : *settings.Accounts)
      if (account.Id != ProviderAccount::LudrinId) all.push_back(account);
  return all;
}

ProviderAccount AccountCatalog::Active(const ChatSettingsData& settings, const std::string& builtInBaseUrl) {
  Accounts all = All(settings, builtInBaseUrl);
  // An unset active id, or one no longer listed, matches nothing here and falls through to the
  // built-in account.
  for (ProviderAccount& account : all)
    if (settings.ActiveAccountId && account.Id == settings.ActiveAccountId) return std::move(account);
  return std::move(all.front());
}

std::string AccountCatalog::ModelOf(const ChatSettingsData& settings, const std::string& builtInBaseUrl,
                                    const std::string& id) {
  // The active account's model lives in DefaultModel, so an entry for it in AccountModels is not
  // read.
  if (Active(settings, builtInBaseUrl).Id == id) return TextOf(settings.DefaultModel);
  if (settings.AccountModels)
    for (const auto& [account, model] : *settings.AccountModels)
      if (account == id) return model;
  return std::string();
}

AccountCatalog::Accounts AccountCatalog::Upsert(const Accounts& accounts, const ProviderAccount& account) {
  if (account.Id == ProviderAccount::LudrinId) return accounts;
  // An account saved or switched away from keeps its place: the list is the order the user made, and a
  // card that moved would put another account's buttons under the pointer.
  Accounts updated;
  // Handles a repeated id: putting a new A into [A, B, A] gives [new A, B].
  bool placed = false;
  for (const ProviderAccount& listed : accounts) {
    if (listed.Id != account.Id) {
      updated.push_back(listed);
    } else if (!placed) {
      updated.push_back(account);
      placed = true;
    }
  }
  if (!placed) updated.push_back(account);
  return updated;
}

AccountCatalog::Accounts AccountCatalog::Remove(const Accounts& accounts, const std::string& id) {
  Accounts kept;
  for (const ProviderAccount& account : accounts)
    if (TextOf(account.Id) != id) kept.push_back(account);
  return kept;
}

}  // namespace modules::chat
