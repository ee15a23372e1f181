/*
 * Sends log records to standard error unless the exception they carry is a
 * RelayUnreachableException. Loggers makes the factory and adds this log as its provider; Write
 * then does the filtering.
 */
#include "editions/OfflineFaultLog.h"

#include <exception>
#include <memory>

#include "application/relay/RelayException.h"
#include "base/logging/LogLevel.h"
#include "base/logging/LogRecord.h"
#include "base/logging/LoggerFactory.h"
#include "base/logging/StandardErrorLoggerProvider.h"

namespace editions {

namespace {

bool RefusedOffline(const std::exception_ptr& failure) {
  // A record without an exception is no refusal, so it is written; rethrow_exception must not be
  // given a null pointer.
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const application::RelayUnreachableException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::shared_ptr<base::ILoggerFactory> OfflineFaultLog::Loggers() {
  auto loggers = std::make_shared<base::LoggerFactory>(base::LogLevel::Warning);
  loggers->AddProvider(std::make_shared<OfflineFaultLog>());
  return loggers;
}

void OfflineFaultLog::Write(const base::LogRecord& record) {
  if (RefusedOffline(record.Exception)) return;
  base::StandardErrorLoggerProvider().Write(record);
}

}  // namespace editions
