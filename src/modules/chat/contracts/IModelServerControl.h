#pragma once

#include <functional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::chat {

// Control of a local model server, behind a pane's Start button.
class IModelServerControl {
 public:
  virtual ~IModelServerControl() = default;
  // Runs the server for the model; 0 when it came up. The output callback may be called on any thread.
  virtual base::Task<int> RunAsync(std::string model, std::function<void(std::string)> onOutputLine,
                                   base::CancellationToken token) = 0;
};

}  // namespace modules::chat
