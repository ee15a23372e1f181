#pragma once

#include "base/Exceptions.h"

namespace host {

// A problem with a form document's markup, reported by the form loader; its message is shown to the
// user as it is.
class FormMarkupException : public base::Exception {
 public:
  using base::Exception::Exception;
  QX_EXCEPTION_NAMES(MarkupException, "Tirsane.Markup.MarkupException")
};

}  // namespace host
