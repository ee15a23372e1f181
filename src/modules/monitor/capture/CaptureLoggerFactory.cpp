#include "modules/monitor/capture/CaptureLoggerFactory.h"

#include "base/Exceptions.h"
#include "base/logging/ILoggerProvider.h"
#include "modules/monitor/capture/SuppressInstrumentationScope.h"

namespace modules::monitor {

// Hands each record to the processor's queue, unless the thread writing it is reporting a failed
// capture.
class CaptureLoggerFactory::CaptureProvider final : public base::ILoggerProvider {
 public:
  CaptureProvider(base::LogLevel minimumLevel, std::weak_ptr<BatchLogProcessor> processor)
      : minimumLevel_(minimumLevel), processor_(std::move(processor)) {}

  void Write(const base::LogRecord& record) override {
    if (record.Level < minimumLevel_ || record.Level >= base::LogLevel::None) return;
    if (SuppressInstrumentationScope::IsSuppressed()) return;
    if (auto processor = processor_.lock()) processor->OnEmit(record);
  }

 private:
  base::LogLevel minimumLevel_;
  // Loggers may outlive the factory; once it is gone their records go nowhere.
  std::weak_ptr<BatchLogProcessor> processor_;
};

CaptureLoggerFactory::CaptureLoggerFactory(base::LogLevel minimumLevel,
                                           std::shared_ptr<BatchLogProcessor> processor)
    : loggers_(minimumLevel), processor_(std::move(processor)) {
  base::ThrowIfNull(processor_, "processor");
  loggers_.AddProvider(std::make_shared<CaptureProvider>(minimumLevel, processor_));
}

CaptureLoggerFactory::~CaptureLoggerFactory() {
  processor_->Shutdown();
}

std::shared_ptr<base::ILogger> CaptureLoggerFactory::CreateLogger(std::string_view category) {
  return loggers_.CreateLogger(category);
}

void CaptureLoggerFactory::AddProvider(std::shared_ptr<base::ILoggerProvider> provider) {
  loggers_.AddProvider(std::move(provider));
}

}  // namespace modules::monitor
