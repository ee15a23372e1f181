/*
 * Answers relay calls by parsing the posted JSON document and picking a handler by its module,
 * port and method. One POST route on the underlying server leads every call to Answer, which
 * records it, runs the handler and adds the version header. Scripts and records share a mutex, so
 * tests can change them while the server runs.
 */
#include "support/FakeInstall.h"

#include "base/JsonReader.h"

namespace test_support {

FakeInstall::FakeInstall(bool https) : FakeServer(https) {
  On("POST", "/data/relay/call", [this](const RecordedRequest& request) { return Answer(request); });
}

FakeInstall::~FakeInstall() {
  // The route captures this object, so the server must stop before the members are destroyed; the
  // base destructor would run too late.
  Stop();
}

void FakeInstall::SetVersion(std::optional<std::string> version) {
  std::lock_guard lock(mutex_);
  version_ = std::move(version);
}

void FakeInstall::OnCall(const std::string& module, const std::string& port, const std::string& method,
                         Reply reply) {
  OnCall(module, port, method, [reply](const base::JsonValue&) { return reply; });
}

void FakeInstall::OnCall(const std::string& module, const std::string& port, const std::string& method,
                         CallHandler handler) {
  std::lock_guard lock(mutex_);
  handlers_[{module, port, method}] = std::move(handler);
}

void FakeInstall::OnUnscripted(CallHandler handler) {
  std::lock_guard lock(mutex_);
  unscripted_ = std::move(handler);
}

std::vector<base::JsonValue> FakeInstall::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::string FakeInstall::LastCallText() const {
  std::lock_guard lock(mutex_);
  return lastCallText_;
}

Reply FakeInstall::Answer(const RecordedRequest& request) {
  base::JsonValue call = base::JsonReader::Parse(request.Body);
  // A missing or non-string member is looked up as an empty string.
  auto text = [&](const char* name) {
    const base::JsonValue* member = call.Find(name);
    return member && member->Kind() == base::JsonValueKind::String ? std::string(member->GetString())
                                                                   : std::string();
  };
  // Copied under the lock and run without it, so a handler may itself call OnCall or Calls without
  // deadlocking.
  CallHandler handler;
  std::optional<std::string> version;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    lastCallText_ = request.Body;
    auto it = handlers_.find({text("module"), text("port"), text("method")});
    handler = it != handlers_.end() ? it->second : unscripted_;
    version = version_;
  }
  Reply reply = handler ? handler(call) : Reply{404, "", ""};
  if (version) reply.Headers.emplace_back("Tirsane-Relay-Version", *version);
  return reply;
}

}  // namespace test_support
