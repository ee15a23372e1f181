#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpMessages.h"

namespace base::http {
class HttpClient;
}

namespace host {

// A GET that carries a bearer token, as the company directory and the install's environment list ask.
// The caller's own cancellation propagates; any other failure to get an answer (the network, a
// time-out) comes back as `Failure` with no response, for the caller to word.
class BearerGet {
 public:
  struct Outcome {
    base::http::HttpResponseMessage Response;
    std::exception_ptr Failure;
  };

  static base::Task<Outcome> SendAsync(std::shared_ptr<base::http::HttpClient> http, std::string address,
                                       std::string token, base::CancellationToken cancellation);
};

}  // namespace host
