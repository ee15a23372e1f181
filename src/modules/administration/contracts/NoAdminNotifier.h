#pragma once

#include "modules/administration/contracts/IAdminNotifier.h"

namespace modules::administration {

// Nothing to notify.
class NoAdminNotifier final : public IAdminNotifier {};

}  // namespace modules::administration
