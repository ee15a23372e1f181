/*
 * Write appends to a list and Entries returns a copy of it, both under one mutex, so a test can
 * read while other threads log.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging/ILogger.h"

namespace test_support {

// Keeps every record it is given, every level enabled.
class RecordingLogger : public base::ILogger {
 public:
  // The template is kept unfilled beside its values; the integer and the exception given to Write
  // are dropped.
  struct Entry {
    base::LogLevel Level;
    std::string Template;
    std::vector<std::string> Values;
  };

  bool IsEnabled(base::LogLevel) const override { return true; }
  void Write(base::LogLevel level, int, std::string_view messageTemplate, std::exception_ptr,
             std::vector<std::string> values) override {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(messageTemplate), std::move(values)});
  }
  std::vector<Entry> Entries() {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace test_support
