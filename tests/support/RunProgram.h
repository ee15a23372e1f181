#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Runs `program` with `arguments` as its argv, no shell in between; its exit code, or -1.
int RunProgram(const std::string& program, std::vector<std::string> arguments);

// Runs this test executable again in one child process for each of `environments` at once, each with
// its variables ("NAME=value") added and running only the disabled test `test` ("Suite.DISABLED_Name"):
// for tests of what processes share. While they run, `meanwhile` (when given) is called again and
// again. Their exit codes, -1 for one that could not run or did not exit.
std::vector<int> RunOwnTest(const std::string& test,
                            const std::vector<std::vector<std::string>>& environments,
                            const std::function<void()>& meanwhile = {});

// Whether python3, for the checks below, is installed.
bool HasPython();

// Has Python's json module, a reader written by other people, read every document as strict UTF-8 JSON.
// Returns 0 when it took all of them (it counts them, so none lost passes), otherwise its exit code; it
// names a refused document on standard error. `label` names the scratch folder.
int PythonJsonCheck(const std::vector<std::string>& documents, const std::string& label);

}  // namespace test_support
