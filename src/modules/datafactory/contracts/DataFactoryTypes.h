#pragma once

#include "application/relay/RelayTypeSet.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"

namespace modules::datafactory {

// The wire types of one relay client class, from the module's serialiser.
template <class... T>
using DataFactoryTypes = application::RelayTypeSet<&DataFactoryRelayJson::Default, T...>;

}  // namespace modules::datafactory
