#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/logging/ILoggerFactory.h"
#include "base/logging/LogLevel.h"
#include "modules/monitor/capture/BatchLogProcessor.h"
#include "modules/monitor/capture/MonitorLogExporter.h"

namespace modules::monitor {

struct MonitorTelemetry {
  // A logger factory whose records of `minimumLevel` or worse become faults sent through `ingest`.
  // The resource names the application ("service.name"), its version when given ("service.version")
  // and a new instance id ("service.instance.id"). `options` are the batch settings (the defaults in
  // the application).
  static std::shared_ptr<base::ILoggerFactory> Capture(std::shared_ptr<IFaultIngest> ingest, std::string app,
                                                       std::optional<std::string> version,
                                                       base::LogLevel minimumLevel,
                                                       std::shared_ptr<base::TimeProvider> clock = nullptr,
                                                       MonitorLogExporter::ErrorCallback onError = {},
                                                       BatchExportOptions options = {});
};

}  // namespace modules::monitor
