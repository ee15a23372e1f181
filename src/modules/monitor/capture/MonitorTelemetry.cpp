/*
 * Wires the capture pipeline from the sending end back: an exporter over the ingest, a batch
 * processor that feeds it, and the logger factory the caller logs through. The exporter gets its
 * resource before the processor is made, so no batch reaches it without one.
 */
#include "modules/monitor/capture/MonitorTelemetry.h"

#include "base/Guid.h"
#include "modules/monitor/capture/CaptureLoggerFactory.h"

namespace modules::monitor {

std::shared_ptr<base::ILoggerFactory> MonitorTelemetry::Capture(
    std::shared_ptr<IFaultIngest> ingest, std::string app, std::optional<std::string> version,
    base::LogLevel minimumLevel, std::shared_ptr<base::TimeProvider> clock,
    MonitorLogExporter::ErrorCallback onError, BatchExportOptions options) {
  auto exporter = std::make_shared<MonitorLogExporter>(std::move(ingest), minimumLevel, std::move(clock),
                                                       std::move(onError));
  TelemetryResource resource;
  resource.Attributes.emplace_back("service.name", std::move(app));
  if (version) resource.Attributes.emplace_back("service.version", std::move(*version));
  // Made anew on each call, so two pipelines in one process carry different instance ids.
  resource.Attributes.emplace_back("service.instance.id", base::Guid::NewGuid().ToString());
  exporter->SetResource(std::move(resource));
  return std::make_shared<CaptureLoggerFactory>(minimumLevel,
                                                std::make_shared<BatchLogProcessor>(exporter, options));
}

}  // namespace modules::monitor
