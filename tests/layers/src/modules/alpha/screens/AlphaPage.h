#pragma once

// A fixture of the include check, never compiled: each include below breaks a module rule once.
#include "host/composition/IHostedModule.h"
#include "host/root/HaulvaneAppComposition.h"
#include "modules/alpha/services/AlphaService.h"
#include "modules/beta/contracts/Beta.h"
