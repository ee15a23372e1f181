/*
 * Builds the team server's account, and replaces a null kind after a read so that later code finds
 * one set.
 */
#include "modules/chat/contracts/ProviderAccount.h"

namespace modules::chat {

ProviderAccount ProviderAccount::Ludrin(std::string baseUrl) {
  return ProviderAccount{
      LudrinId, "Ludrin (local)",        std::move(baseUrl), ProviderCapabilities{true, true, true, true},
      false,    std::string(DefaultKind)};
}

void ProviderAccount::AfterWireRead() {
  if (!Kind) Kind = DefaultKind;
}

}  // namespace modules::chat
