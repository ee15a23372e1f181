/*
 * Turns table rows and held replies into the base's call handlers, keeping a share of each hold so
 * that destruction can let waiting calls go.
 */
#include "support/ScriptedInstall.h"

namespace test_support {

ScriptedInstall::ScriptedInstall(std::vector<Answer> table) {
  Script(table);
}

ScriptedInstall::~ScriptedInstall() {
  {
    std::lock_guard lock(holdsMutex_);
    for (const auto& held : holds_) held->Release();
  }
  Stop();
}

void ScriptedInstall::Script(const std::vector<Answer>& table) {
  for (const auto& answer : table) OnCall(answer.Module, answer.Port, answer.Method, answer.Response);
}

std::shared_ptr<HeldReply> ScriptedInstall::Hold(const std::string& module, const std::string& port,
                                                 const std::string& method, Reply reply) {
  auto held = Held(std::move(reply));
  // By now the hold is already in holds_, so a call that starts waiting as soon as the handler is
  // in place is one the destructor can release.
  OnCall(module, port, method, held->Handler());
  return held;
}

std::shared_ptr<HeldReply> ScriptedInstall::HoldUnscripted(Reply reply) {
  auto held = Held(std::move(reply));
  OnUnscripted(held->Handler());
  return held;
}

std::shared_ptr<HeldReply> ScriptedInstall::Held(Reply reply) {
  auto held = std::make_shared<HeldReply>(std::move(reply));
  std::lock_guard lock(holdsMutex_);
  holds_.push_back(held);
  return held;
}

}  // namespace test_support
