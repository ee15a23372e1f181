#include "base/logging/StandardErrorLoggerProvider.h"

#include <cstdio>

#include "base/ErrorSentence.h"
#include "base/logging/LogRecord.h"

namespace base {

std::string StandardErrorLoggerProvider::Format(const LogRecord& record) {
  std::string text(LogLevelShortName(record.Level));
  text += ": ";
  text += record.Category;
  text += '[';
  text += std::to_string(record.EventId);
  text += "] ";
  text += record.Message;
  text += '\n';
  if (record.Exception) {
    // Read by a person: the failure's sentence, never an exception's type name.
    text += ErrorSentence::Of(record.Exception);
    text += '\n';
  }
  return text;
}

void StandardErrorLoggerProvider::Write(const LogRecord& record) {
  // One call per record, so lines from different threads do not interleave.
  auto text = Format(record);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace base
