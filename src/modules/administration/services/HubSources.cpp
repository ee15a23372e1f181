/*
 * Takes over the health source it is given and refuses a null one at construction.
 */
#include "modules/administration/services/HubSources.h"

#include <utility>

#include "base/Exceptions.h"

namespace modules::administration {

HubSources::HubSources(std::shared_ptr<IHealthSource> health) : health_(std::move(health)) {
  base::ThrowIfNull(health_, "health");
}

}  // namespace modules::administration
