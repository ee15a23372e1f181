/*
 * Stores the logger factory, then checks the member, because the parameter was moved from.
 */
#include "modules/monitor/capture/FaultReporter.h"

#include "base/Exceptions.h"

namespace modules::monitor {

FaultReporter::FaultReporter(std::shared_ptr<base::ILoggerFactory> loggers) : loggers_(std::move(loggers)) {
  base::ThrowIfNull(loggers_, "loggers");
}

}  // namespace modules::monitor
