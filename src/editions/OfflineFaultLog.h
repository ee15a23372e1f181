#pragma once

#include <memory>

#include "base/logging/ILoggerFactory.h"
#include "base/logging/ILoggerProvider.h"

namespace editions {

// Where the faults of a profile without an install go, Monitor having nowhere to keep them: standard
// error, as the plain log writes them. The offline relay's refusals are left out: without an install
// they are what is expected, and the footer and the pages already say them.
class OfflineFaultLog final : public base::ILoggerProvider {
 public:
  // A logger factory of Warning and worse over this log.
  static std::shared_ptr<base::ILoggerFactory> Loggers();

  void Write(const base::LogRecord& record) override;
};

}  // namespace editions
