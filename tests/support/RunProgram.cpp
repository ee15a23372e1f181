/*
 * RunProgram starts a program and waits for its exit code; PythonJsonCheck uses it to run a script
 * over documents written to a folder. RunOwnTest starts this same executable once per environment,
 * lets the children run side by side and collects their exit codes in the order given. In both, -1
 * stands for a child that did not start or did not exit normally.
 */
#include "support/RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace test_support {

namespace {
constexpr const char* Python = "/usr/bin/python3";
}

int RunProgram(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<int> RunOwnTest(const std::string& test,
                            const std::vector<std::vector<std::string>>& environments,
                            const std::function<void()>& meanwhile) {
  // The link names the running executable, so the children hold the same tests.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<pid_t> children;
  for (std::vector<std::string> arguments : environments) {
    // env takes leading NAME=value arguments as settings and then runs the rest: {"A=1"} becomes
    // env A=1 <self> --gtest_filter=...
    arguments.insert(arguments.begin(), "/usr/bin/env");
    arguments.insert(arguments.end(),
                     {self, "--gtest_filter=" + test, "--gtest_also_run_disabled_tests", "--gtest_brief=1"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    children.push_back(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1);
  }
  std::vector<int> exits(children.size(), -1);
  // With `meanwhile`, each pass calls it once and polls every child without blocking, so the
  // callback sets the pace. Without it, waitpid blocks on one child after another and a single
  // pass is enough.
  for (std::size_t running = children.size(); running > 0;) {
    if (meanwhile) meanwhile();
    running = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i] < 0) continue;
      int status = 0;
      const pid_t done = ::waitpid(children[i], &status, meanwhile ? WNOHANG : 0);
      if (done == 0) {
        ++running;
        continue;
      }
      if (done == children[i] && WIFEXITED(status)) exits[i] = WEXITSTATUS(status);
      // A collected child is marked -1 so that later passes do not wait for it again.
      children[i] = -1;
    }
  }
  return exits;
}

bool HasPython() {
  return ::access(Python, X_OK) == 0;
}

int PythonJsonCheck(const std::vector<std::string>& documents, const std::string& label) {
  namespace fs = std::filesystem;
  // The name holds only the label and the process id, so calls that overlap in one process need
  // different labels.
  const fs::path folder = fs::temp_directory_path() / (label + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (std::size_t i = 0; i < documents.size(); ++i)
    std::ofstream(folder / (std::to_string(i) + ".json"), std::ios::binary) << documents[i];
  const std::string check =
      "import json, pathlib, sys\n"
      "paths = sorted(pathlib.Path(sys.argv[1]).glob('*.json'))\n"
      "for p in paths:\n"
      "    try:\n"
      "        json.loads(p.read_bytes().decode('utf-8'))\n"
      "    except ValueError as e:\n"
      "        print(p.name, e, file=sys.stderr)\n"
      "        sys.exit(2)\n"
      "sys.exit(0 if len(paths) == int(sys.argv[2]) else 3)\n";
  const int result = RunProgram(Python, {"-c", check, folder.string(), std::to_string(documents.size())});
  // After a failure the folder stays, so the documents can be looked at; the next call with the
  // same name clears it.
  if (result == 0) fs::remove_all(folder);
  return result;
}

}  // namespace test_support
