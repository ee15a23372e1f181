#pragma once

#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayOperation.h"
#include "base/JsonWriter.h"
#include "base/http/HttpClient.h"
#include "support/FakeInstall.h"

namespace test_support {

// A fake install and the relay client a module's relay clients are given, over HTTP to its data
// address in the environment "prod". Header only: the test executables that use it link the relay.
struct RelayOverFakeInstall {
  FakeInstall install;
  std::shared_ptr<application::RelayClient> relay = RelayTo(install);

  // The last call document received, as the relay wrote it.
  std::string LastCall() const { return install.LastCallText(); }

  // Answers every call of `operation` with `body`, the reply document as the install writes it.
  void Answer(const application::RelayOperation& operation, std::string body) {
    install.OnCall(operation.Module, operation.Port, operation.Method, Reply{200, std::move(body)});
  }

  // Answers every call of `operation` with a reply carrying `value`, a JSON text.
  void AnswerValue(const application::RelayOperation& operation, const std::string& value) {
    Answer(operation, R"({"value":)" + value + "}");
  }

  // The arguments object of the last call, as written.
  std::string LastArgs() const { return base::JsonWriter::Serialize(*install.Calls().back().Find("args")); }

  // A reply document with a fault of `code`; the type and the message only when not empty.
  static std::string FaultReply(const std::string& code, const std::string& type,
                                const std::string& message) {
    std::string fault = R"({"code":")" + code + R"(")";
    if (!message.empty()) fault += R"(,"message":")" + message + R"(")";
    if (!type.empty()) fault += R"(,"type":")" + type + R"(")";
    return R"({"fault":)" + fault + "}}";
  }

  // The call document `operation` sends in the environment "prod" with the arguments object `args`.
  static std::string CallOf(const application::RelayOperation& operation, const std::string& args) {
    return std::string(R"({"module":")") + operation.Module + R"(","port":")" + operation.Port +
           R"(","method":")" + operation.Method + R"(","environment":"prod","args":)" + args +
           R"(,"contract":")" + operation.Fingerprint + R"("})";
  }

  // A relay client in the environment "prod" for `install`'s data address.
  static std::shared_ptr<application::RelayClient> RelayTo(const FakeInstall& install) {
    auto http = std::make_shared<base::http::HttpClient>();
    http->SetBaseAddress(install.DataAddress());
    return std::make_shared<application::RelayClient>(
        std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod");
  }
};

}  // namespace test_support
