#pragma once

#include <atomic>
#include <string>

#include "support/FakeServer.h"

namespace test_support {

// The platform's administrative API on 127.0.0.1, answering Administration's reads for a customer
// install with an organisation, three environments ("Main" of type "Production" among them), a security
// configuration whose enforcement the PUT changes, and Graph consent enabled but not granted.
class FakePlatform : public FakeServer {
 public:
  static constexpr const char* MainId = "env-main";

  FakePlatform() {
    On("GET", "/health", Reply{200, R"({"status":"ok","edition":"customer"})"});
    On("GET", "/me",
       Reply{200, R"({"tenantId":"t-1","userId":"u-1","userName":"ann@contoso.example",)"
                  R"("organisation":{"id":"o-1","name":"Contoso","reason":null}})"});
    On("GET", "/environments",
       Reply{200,
             R"([{"id":"env-build","name":"Build","createdAt":"2024-02-01T09:00:00","type":"Development",)"
             R"("url":"https://build.contoso.example/"},)"
             R"({"id":"env-main","name":"Main","createdAt":"2023-11-05T08:30:00","type":"Production",)"
             R"("url":"https://main.contoso.example/","urlIsDefault":true},)"
             R"({"id":"env-stage","name":"Staging","createdAt":"2024-06-12T10:15:00","type":"Staging",)"
             R"("urlReason":"Provisioning: no address yet."}])"});
    On("GET", "/security/config", [this](const RecordedRequest&) {
      return Reply{200, std::string(R"({"enforcement":)") + (enforcement_ ? "true" : "false") +
                            R"(,"bootstrapAdminOid":"0f8c2d1e-admin","configVersion":4})"};
    });
    On("PUT", "/security/config", [this](const RecordedRequest& request) {
      if (refuseWrites_) return Reply{500, ""};
      enforcement_ = request.Body.find("true") != std::string::npos;
      return Reply{204, ""};
    });
    On("GET", "/security/graph-status",
       Reply{200, R"({"enabled":true,"granted":false,"detail":"Consent was never given.",)"
                  R"("consentUrl":"https://login.example/consent?client=admin"})"});
  }
  ~FakePlatform() { Stop(); }

  bool Enforcement() const { return enforcement_; }
  void SetEnforcement(bool on) { enforcement_ = on; }
  // The PUT answers 500 and changes nothing.
  void RefuseWrites() { refuseWrites_ = true; }

 private:
  std::atomic<bool> enforcement_ = true;
  std::atomic<bool> refuseWrites_ = false;
};

}  // namespace test_support
