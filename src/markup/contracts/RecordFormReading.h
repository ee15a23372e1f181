#pragma once

#include <string>
#include <vector>

#include "base/JsonSourceMap.h"

namespace markup {

// What every record-form reader shares while one contract is parsed: the document (for values quoted
// as written) and the two lists the findings of reading go to.
struct RecordFormReading {
  const base::JsonSourceMap& Document;
  std::vector<std::string>& Problems;
  std::vector<std::string>& NotDrawn;
};

}  // namespace markup
