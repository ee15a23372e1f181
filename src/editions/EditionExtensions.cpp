#include "editions/EditionExtensions.h"

#include <memory>

#include "editions/MarkupFormLoader.h"

namespace editions {

host::HostExtensions EditionExtensions::Create() {
  host::HostExtensions extensions;
  extensions.FormLoader = std::make_shared<MarkupFormLoader>();
  return extensions;
}

}  // namespace editions
