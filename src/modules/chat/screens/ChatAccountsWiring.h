#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/chat/contracts/ProviderAccount.h"
#include "modules/chat/screens/settings/ChatAccountRecords.h"

namespace modules::chat {

class AccountsEditor;
struct ChatCompositionState;

// How the composition drives the Accounts category: one accounts editor per page refresh, the account
// card shown from it, the connection test over the probe service, and Save, which is the page-wide save.
class ChatAccountsWiring {
 public:
  // The six providers a new account can start from.
  static const std::vector<ChatProviderPreset>& Presets();
  // The built-in account's bolt, a computer for a loopback address, else a cloud.
  static tirsane::IconGlyph GlyphFor(const ProviderAccount& account);
  // Creates the refresh's editor, fills the category and binds its events.
  static void Bind(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
