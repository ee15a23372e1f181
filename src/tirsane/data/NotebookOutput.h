#pragma once

#include <string>

namespace tirsane {

// One output line under a notebook's code cell.
struct NotebookOutput {
  std::string Text;
  bool IsError = false;

  bool operator==(const NotebookOutput&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
