#include "modules/monitor/capture/MonitorFaultCaptureRegistration.h"

#include <iostream>
#include <mutex>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "modules/monitor/capture/FaultReporter.h"
#include "modules/monitor/capture/FaultSink.h"
#include "modules/monitor/capture/MonitorTelemetry.h"

namespace modules::monitor {
namespace {

// The send failed because what would send it was let go (a composition closed or replaced): nothing is
// lost that the window still holds, and a line for each of its late faults would only bury the others.
bool LetGo(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const base::ObjectDisposedException&) {
    return true;
  } catch (const base::AggregateException& many) {
    return !many.InnerExceptions().empty() && LetGo(many.InnerExceptions().front());
  } catch (...) {
    return false;
  }
}

}  // namespace

MonitorFaultCaptureRegistration::ErrorCallback MonitorFaultCaptureRegistration::DefaultReport(
    std::string app, std::ostream& out) {
  return [app = std::move(app), &out](std::exception_ptr error) {
    if (LetGo(error)) return;
    static std::mutex writing;
    std::lock_guard lock(writing);
    out << app << ": a fault could not be written to Monitor: " << base::ErrorSentence::Of(error)
        << std::endl;
  };
}

base::ServiceCollection& MonitorFaultCaptureRegistration::AddMonitorFaultCapture(
    base::ServiceCollection& services, const std::string& app, std::optional<std::string> version,
    ErrorCallback onError) {
  if (base::IsBlank(app))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "app");
  if (!onError) onError = DefaultReport(app, std::cerr);
  services.TryAddSingleton<base::ILoggerFactory>(
      [app, version, onError](base::ServiceProvider& provider) -> std::shared_ptr<base::ILoggerFactory> {
        // The composed clock, so that faults carry the same time as everything else the host stamps.
        auto clock = provider.GetService<base::TimeProvider>();
        return MonitorTelemetry::Capture(FaultSink::Resolve(provider), app, version, base::LogLevel::Warning,
                                         clock ? clock : base::TimeProvider::System(), onError);
      });
  services.TryAddSingleton<IFaultReporter>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<IFaultReporter> {
        return std::make_shared<FaultReporter>(provider.GetRequiredService<base::ILoggerFactory>());
      });
  return services;
}

}  // namespace modules::monitor
