#pragma once

#include <utility>

#include "base/http/HttpMessages.h"
#include "platform-client/PlatformClientJsonExtensions.h"
#include "platform-client/PlatformResponse.h"

namespace platform_client {

struct PlatformAnswers {
  // A success answer is read as JSON (a body that is not JSON throws JsonException); any other keeps
  // its body text as the error. The whole body has already arrived with the response.
  template <class T>
  static PlatformResponse<T> Read(base::http::HttpResponseMessage response) {
    PlatformResponse<T> answer;
    answer.Status = response.StatusCode;
    if (!response.IsSuccessStatusCode())
      answer.Error = std::move(response.Content);
    else
      answer.Value = PlatformClientJsonExtensions::ReadFromJson<T>(response.Content);
    return answer;
  }
};

}  // namespace platform_client
