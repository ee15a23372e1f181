/*
 * Orders UTF-8 strings with ICU's root collation, through one collator that is opened on first use
 * and then shared by later calls. If ICU reports an error for a comparison, plain byte order
 * decides instead.
 */
#include "modules/chat/services/InvariantCollation.h"

#include <unicode/ucol.h>

#include <cstring>
#include <memory>

#include "base/Exceptions.h"

namespace modules::chat {
namespace {

struct CollatorClose {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

// Opened once; comparing through a const collator is thread-safe.
const UCollator* RootCollator() {
  static const std::unique_ptr<UCollator, CollatorClose> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorClose> opened(ucol_open("", &status));
    // Throwing leaves the static uninitialised, so the next comparison tries to open the collator
    // again.
    if (U_FAILURE(status))
      throw base::InvalidOperationException(std::string("The root collation is missing: ") +
                                            u_errorName(status));
    return opened;
  }();
  return collator.get();
}

}  // namespace

int InvariantCollation::Compare(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // The lengths are passed explicitly, so the views need no terminating null; ICU takes them as
  // 32-bit values.
  const UCollationResult result = ucol_strcollUTF8(RootCollator(), a.data(), static_cast<int32_t>(a.size()),
                                                   b.data(), static_cast<int32_t>(b.size()), &status);
  if (U_FAILURE(status)) return a.compare(b);
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace modules::chat
