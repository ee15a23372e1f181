#pragma once

#include "tirsane/shell/IHostedModule.h"

namespace host {

// The host composes, lists, shows and loads modules through the toolkit's own interface.
using IHostedModule = tirsane::IHostedModule;

}  // namespace host
