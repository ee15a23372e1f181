/*
 * Fills the host's extension record with this edition's parts. The form loader and the walk
 * commands are made at once, while the settings layout and the fault capture are handed over as
 * callables.
 */
#include "editions/EditionExtensions.h"

#include <memory>

#include "editions/EditionWalkCommands.h"
#include "editions/FaultCaptureHook.h"
#include "editions/MarkupFormLoader.h"
#include "editions/MarkupSettingsLayout.h"

namespace editions {

host::HostExtensions EditionExtensions::Create() {
  host::HostExtensions extensions;
  extensions.FormLoader = std::make_shared<MarkupFormLoader>();
  extensions.SettingsLayout = MarkupSettingsLayout::Factory();
  extensions.AfterCompositions = &FaultCaptureHook::Run;
  extensions.WalkCommands = EditionWalkCommands::Create();
  return extensions;
}

}  // namespace editions
