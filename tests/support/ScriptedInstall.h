#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/FakeInstall.h"
#include "support/HeldReply.h"

namespace test_support {

// An install scripted from a table: one reply per (module, port, method), plus answers held until the
// test releases them. Everything else answers as FakeInstall does (404).
class ScriptedInstall : public FakeInstall {
 public:
  struct Answer {
    std::string Module;
    std::string Port;
    std::string Method;
    Reply Response;
  };

  explicit ScriptedInstall(std::vector<Answer> table = {});
  // Releases every hold first: the server's threads must be free to stop.
  ~ScriptedInstall();

  void Script(const std::vector<Answer>& table);
  // The operation's next calls wait until the returned hold is released, then get `reply`.
  std::shared_ptr<HeldReply> Hold(const std::string& module, const std::string& port,
                                  const std::string& method, Reply reply);
  // Every call no script answers waits until the returned hold is released, then gets `reply`.
  std::shared_ptr<HeldReply> HoldUnscripted(Reply reply);

 private:
  std::shared_ptr<HeldReply> Held(Reply reply);

  std::mutex holdsMutex_;
  std::vector<std::shared_ptr<HeldReply>> holds_;
};

}  // namespace test_support
