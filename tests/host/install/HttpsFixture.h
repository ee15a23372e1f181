#pragma once

#include <memory>

#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "support/FakeServer.h"

namespace host_tests {

// A fake install on 127.0.0.1 over HTTPS, and a client that trusts its certificate.
struct HttpsInstall {
  test_support::FakeServer server{true};
  std::shared_ptr<base::http::HttpClient> http = std::make_shared<base::http::HttpClient>(
      std::make_shared<base::http::CurlHttpHandler>(base::http::CurlHttpHandler::Options{server.CaFile()}));

  // "127.0.0.1:<port>", the install's normalised host.
  std::string Host() const { return "127.0.0.1:" + std::to_string(server.Port()); }
  std::string Address(const std::string& path = "") const { return "https://" + Host() + path; }
};

}  // namespace host_tests
