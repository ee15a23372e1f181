#pragma once

#include <string_view>

#include "base/http/HttpMessages.h"

namespace platform_client {

// An answer whose status lies outside 200..299, as the environment and enforcement calls report it.
// An HttpRequestException of any other type means the platform gave no answer at all.
class HttpStatusException : public base::http::HttpRequestException {
 public:
  // "Response status code does not indicate success: 403 (Forbidden)." without the parenthesis when
  // the reason phrase is blank.
  HttpStatusException(int statusCode, std::string_view reasonPhrase);

  int StatusCode() const { return statusCode_; }
  QX_EXCEPTION_NAMES(HttpStatusException, "System.Net.Http.HttpRequestException")

 private:
  int statusCode_;
};

}  // namespace platform_client
