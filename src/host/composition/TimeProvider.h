#pragma once

#include "base/TimeProvider.h"

namespace host {

// The clock host registers for every module's services: base's, so a module needs no host for it.
using TimeProvider = base::TimeProvider;

}  // namespace host
