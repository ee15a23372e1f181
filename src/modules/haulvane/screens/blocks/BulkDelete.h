#pragma once

#include "markup/frames/BulkDelete.h"

namespace modules::haulvane {

// The lists' bulk delete is the shared list frame's.
using markup::BulkDelete;

}  // namespace modules::haulvane
