#include "modules/datafactory/services/DatasetFormatRegistration.h"

#include <vector>

#include "modules/datafactory/contracts/DatasetFormatEntry.h"

namespace modules::datafactory {

std::shared_ptr<DatasetFormatRegistry> DatasetFormatRegistration::Build(base::ServiceProvider& provider) {
  std::vector<DatasetFormat> formats = DatasetFormatRegistry::BuiltIn();
  for (const auto& entry : provider.GetServices<DatasetFormatEntry>()) formats.push_back(entry->Format);
  return std::make_shared<DatasetFormatRegistry>(formats);
}

}  // namespace modules::datafactory
