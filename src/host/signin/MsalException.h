#pragma once

#include <string>

#include "base/Exceptions.h"

namespace host {

// A sign-in that the authority refused or that could not be completed. ErrorCode is the protocol's
// error code; the message is for the user and never carries a token or code.
class MsalException : public base::Exception {
 public:
  MsalException(std::string errorCode, std::string message, std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)), errorCode_(std::move(errorCode)) {}
  const std::string& ErrorCode() const { return errorCode_; }
  QX_EXCEPTION_NAMES(MsalException, "Quarnix.Host.MsalException")

 private:
  std::string errorCode_;
};

// The cached sign-in is no longer enough: the user has to sign in in the browser.
class MsalUiRequiredException : public MsalException {
 public:
  using MsalException::MsalException;
  QX_EXCEPTION_NAMES(MsalUiRequiredException, "Quarnix.Host.MsalUiRequiredException")
};

}  // namespace host
