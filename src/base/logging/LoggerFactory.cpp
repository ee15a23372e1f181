/*
 * Fans each log call out to the registered providers. The factory and its loggers share one State,
 * so a new minimum level or provider reaches loggers that already exist. A write checks the level,
 * takes a snapshot of the provider list, builds a single record and hands it to each provider in
 * turn, on the calling thread.
 */
#include "base/logging/LoggerFactory.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerProvider.h"
#include "base/logging/LogRecord.h"
#include "base/logging/MessageTemplate.h"

namespace base {

// Shared with the loggers, which may outlive the factory.
struct LoggerFactory::State {
  using Providers = std::vector<std::shared_ptr<ILoggerProvider>>;

  std::atomic<LogLevel> minimumLevel;
  std::mutex mutex;
  // Replaced, never changed in place: a write takes the current list and runs without the lock.
  std::shared_ptr<const Providers> providers = std::make_shared<Providers>();

  // The lock covers only the copy of the pointer; the returned list stays alive and unchanged for
  // as long as the caller holds it.
  std::shared_ptr<const Providers> Snapshot() {
    std::lock_guard lock(mutex);
    return providers;
  }
};

class LoggerFactory::CategoryLogger final : public ILogger {
 public:
  CategoryLogger(std::shared_ptr<State> state, std::string category)
      : state_(std::move(state)), category_(std::move(category)) {}

  // With a minimum of Warning (3), levels 3 to 5 pass. None (6) is never enabled as a message's
  // level, so a minimum of None silences everything. Relaxed order is enough because the level
  // guards no other data.
  bool IsEnabled(LogLevel level) const override {
    return level >= state_->minimumLevel.load(std::memory_order_relaxed) && level < LogLevel::None &&
           level >= LogLevel::Trace;
  }

  void Write(LogLevel level, int eventId, std::string_view messageTemplate, std::exception_ptr exception,
             std::vector<std::string> values) override {
    // Write is public and can be called without going through Log, so the level is checked again.
    if (!IsEnabled(level)) return;
    auto providers = state_->Snapshot();
    // Without a provider the template is not even parsed.
    if (providers->empty()) return;

    MessageTemplate parsed(messageTemplate);
    LogRecord record;
    record.Timestamp = std::chrono::system_clock::now();
    record.Category = category_;
    record.Level = level;
    record.EventId = eventId;
    record.Template = parsed.Text();
    record.Message = parsed.Render(values);
    record.Properties = parsed.Properties(values);
    record.Exception = std::move(exception);

    // No lock is held here, so a provider may itself log or add a provider without deadlocking on
    // the state's mutex.
    for (const auto& provider : *providers) {
      // A failing sink has nowhere to report to; the other sinks still get the record.
      try {
        provider->Write(record);
      } catch (...) {
      }
    }
  }

 private:
  std::shared_ptr<State> state_;
  std::string category_;
};

LoggerFactory::LoggerFactory(LogLevel minimumLevel) : state_(std::make_shared<State>()) {
  state_->minimumLevel = minimumLevel;
}

LoggerFactory::~LoggerFactory() = default;

std::shared_ptr<ILogger> LoggerFactory::CreateLogger(std::string_view category) {
  return std::make_shared<CategoryLogger>(state_, std::string(category));
}

// Copies the list, appends to the copy and publishes it, all under the lock, so that two
// concurrent calls cannot lose each other's provider. Writes already running keep the old list. A
// provider added twice receives each record twice.
void LoggerFactory::AddProvider(std::shared_ptr<ILoggerProvider> provider) {
  ThrowIfNull(provider, "provider");
  std::lock_guard lock(state_->mutex);
  auto providers = std::make_shared<State::Providers>(*state_->providers);
  providers->push_back(std::move(provider));
  state_->providers = std::move(providers);
}

LogLevel LoggerFactory::MinimumLevel() const {
  return state_->minimumLevel.load();
}

void LoggerFactory::SetMinimumLevel(LogLevel level) {
  state_->minimumLevel = level;
}

}  // namespace base
