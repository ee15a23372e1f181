#pragma once

#include <string>
#include <vector>

namespace test_support {

// Python's json module as a reader written by other people: every written document must be strict
// UTF-8 JSON to it.
class PythonJsonCheck {
 public:
  // Whether a Python interpreter is there to ask; tests skip the check without one.
  static bool Available();
  // Writes the documents to a temporary folder and has Python read each one. Empty when all read;
  // otherwise what went wrong (Python's own message names the document). The count is checked too, so
  // documents that were never written cannot pass.
  static std::string Refusal(const std::vector<std::string>& documents);
};

}  // namespace test_support
