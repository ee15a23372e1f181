#pragma once

#include <chrono>
#include <vector>

#include "base/logging/LogRecord.h"

namespace modules::monitor {

// Where a batch processor hands its records. Export runs on the processor's worker, one batch at a
// time; Shutdown once, last.
class ILogRecordExporter {
 public:
  virtual ~ILogRecordExporter() = default;
  virtual void Export(const std::vector<base::LogRecord>& batch) = 0;
  // True when everything the exporter started has finished within `timeout`.
  virtual bool Shutdown(std::chrono::milliseconds timeout) = 0;
};

}  // namespace modules::monitor
