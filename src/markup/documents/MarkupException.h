#pragma once

#include <exception>
#include <string>

#include "base/Exceptions.h"

namespace markup {

// A problem with markup: a document, a control name or a property value. Its message is a whole
// sentence the host shows as it is; a failure it wraps stays reachable as the inner failure.
class MarkupException : public base::Exception {
 public:
  explicit MarkupException(std::string message, std::exception_ptr inner = nullptr)
      : base::Exception(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(MarkupException, "Tirsane.Markup.MarkupException")
};

}  // namespace markup
