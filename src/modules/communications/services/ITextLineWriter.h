#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::communications {

// Where an export writes its lines: the hosted module opens a file behind it.
class ITextLineWriter {
 public:
  virtual ~ITextLineWriter() = default;
  // Writes the line, then CR LF.
  virtual base::Task<> WriteLineAsync(std::string line) = 0;
  virtual base::Task<> FlushAsync(base::CancellationToken cancellation) = 0;
};

}  // namespace modules::communications
