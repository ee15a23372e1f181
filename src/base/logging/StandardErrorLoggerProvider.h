#pragma once

#include <string>

#include "base/logging/ILoggerProvider.h"

namespace base {

// Writes each record to standard error as
//   "<level>: <category>[<event id>] <message>\n"
// followed, when the record carries an exception, by its sentence on the next line.
class StandardErrorLoggerProvider final : public ILoggerProvider {
 public:
  void Write(const LogRecord& record) override;

  // The text Write emits for `record`, newline-terminated.
  static std::string Format(const LogRecord& record);
};

}  // namespace base
