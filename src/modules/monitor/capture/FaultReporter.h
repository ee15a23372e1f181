/*
 * Shares ownership of the logger factory, keeping it alive as long as the reporter, and adds no
 * operations.
 */
#pragma once

#include <memory>

#include "base/logging/ILoggerFactory.h"
#include "modules/monitor/capture/IFaultReporter.h"

namespace modules::monitor {

class FaultReporter final : public IFaultReporter {
 public:
  explicit FaultReporter(std::shared_ptr<base::ILoggerFactory> loggers);

 private:
  std::shared_ptr<base::ILoggerFactory> loggers_;
};

}  // namespace modules::monitor
