/*
 * Refusal writes each document to a numbered file in a folder of its own, runs a short Python
 * script over that folder and turns the exit code into a sentence. The script's codes keep a
 * refused document (2) apart from a wrong file count (3).
 */
#include "support/PythonJsonCheck.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace test_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* Python = "/usr/bin/python3";

// Runs `program` with `arguments` as its argv, no shell in between; its exit code, or -1.
int RunProgram(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program);
  // These pointers lead into the strings of `arguments`, which must not change until the spawn;
  // the null ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit code and gives -1.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

bool PythonJsonCheck::Available() {
  return ::access(Python, X_OK) == 0;
}

std::string PythonJsonCheck::Refusal(const std::vector<std::string>& documents) {
  // The process id keeps parallel test processes apart, and the counter does so for calls within
  // one process.
  static std::atomic<int> calls{0};
  const fs::path folder = fs::temp_directory_path() / ("json-check-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(calls.fetch_add(1)));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (std::size_t i = 0; i < documents.size(); ++i)
    std::ofstream(folder / (std::to_string(i) + ".json"), std::ios::binary) << documents[i];

  // Bad UTF-8 and bad JSON both raise kinds of ValueError, so one handler catches both; the first
  // refusal ends the script.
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
  const int code = RunProgram(Python, {"-c", check, folder.string(), std::to_string(documents.size())});
  fs::remove_all(folder);
  if (code == 0) return {};
  return "Python refused a written document (exit code " + std::to_string(code) + ")";
}

}  // namespace test_support
