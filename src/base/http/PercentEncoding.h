#pragma once

#include <string>
#include <string_view>

namespace base::http {

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX", upper case: the form
// of a query or form value.
std::string PercentEncode(std::string_view text);
// "%XX" back to its byte; a "%" not followed by two hexadecimal digits stays as it is. With
// `plusIsSpace` (form values), "+" is a space.
std::string PercentDecode(std::string_view text, bool plusIsSpace);

}  // namespace base::http
