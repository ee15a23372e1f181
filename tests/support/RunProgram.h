#pragma once

#include <string>
#include <vector>

namespace test_support {

// Runs `program` with `arguments` as its argv, no shell in between; its exit code, or -1.
int RunProgram(const std::string& program, std::vector<std::string> arguments);

// Whether python3, for the checks below, is installed.
bool HasPython();

// Has Python's json module, a reader written by other people, read every document as strict UTF-8 JSON.
// Returns 0 when it took all of them (it counts them, so none lost passes), otherwise its exit code; it
// names a refused document on standard error. `label` names the scratch folder.
int PythonJsonCheck(const std::vector<std::string>& documents, const std::string& label);

}  // namespace test_support
