#pragma once

#include <memory>
#include <string_view>

#include "base/logging/ILoggerFactory.h"
#include "base/logging/LogLevel.h"
#include "base/logging/LoggerFactory.h"
#include "modules/monitor/capture/BatchLogProcessor.h"

namespace modules::monitor {

// The application's logger factory once Monitor captures faults: the logging facade over one batch
// processor. It owns the pipeline; destroying it exports what is queued and waits for the sends in
// flight, within the processor's shutdown time.
class CaptureLoggerFactory final : public base::ILoggerFactory {
 public:
  CaptureLoggerFactory(base::LogLevel minimumLevel, std::shared_ptr<BatchLogProcessor> processor);
  ~CaptureLoggerFactory() override;

  std::shared_ptr<base::ILogger> CreateLogger(std::string_view category) override;
  void AddProvider(std::shared_ptr<base::ILoggerProvider> provider) override;

 private:
  class CaptureProvider;

  base::LoggerFactory loggers_;
  std::shared_ptr<BatchLogProcessor> processor_;
};

}  // namespace modules::monitor
