#pragma once

#include <curl/curl.h>

#include <string_view>

#include "base/http/HttpMessages.h"

namespace base::http {

// The kind of a failed transfer, from libcurl's result code and, where the code alone does not tell
// (a header section over libcurl's cap fails as a receive error), the message it wrote.
HttpRequestError CurlRequestError(CURLcode code, std::string_view detail = {});

}  // namespace base::http
