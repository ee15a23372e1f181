/*
 * Registers the chat module in every case, and its relay client only when RelayFor gives a relay.
 */
#include "editions/compositions/ChatComposition.h"

#include <memory>

#include "base/ServiceCollection.h"
#include "host/data/HaulvaneDataApi.h"
#include "modules/chat/screens/ChatAppOptions.h"
#include "modules/chat/screens/ChatModuleRegistration.h"
#include "modules/chat/services/ChatClientRegistration.h"

namespace editions {

host::ModuleComposition::RegisterFunction ChatComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    using namespace modules::chat;
    // DataDir and AllowRemote are copied out of the context here, and the options are const from
    // then on, so whoever shares them reads the same unchanging values.
    auto options = std::make_shared<const ChatAppOptions>(
        ChatAppOptions{.DataDir = context.Options.DataDir, .AllowRemote = context.Options.AllowRemote});
    ChatModuleRegistration::AddChatModule(&services, options);
    // Without a data source the module keeps to its local store.
    if (auto relay = host::HaulvaneDataApi::RelayFor(services, context))
      ChatClientRegistration::AddChatClient(services, relay);
  };
}

}  // namespace editions
