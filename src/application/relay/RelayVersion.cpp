/*
 * Reduces version strings to the part before "+" and uses them to decide whether a fault is better
 * explained as a version disagreement.
 */
#include "application/relay/RelayVersion.h"

#include "base/Text.h"

#ifndef QX_APP_VERSION
#define QX_APP_VERSION ""
#endif

namespace application {

static std::string BeforePlus(const std::string& text) {
  // Without a "+", find gives npos and substr keeps the whole text; "1.4+ab" becomes "1.4".
  return text.substr(0, text.find('+'));
}

const std::string& RelayVersion::App() {
  static const std::string version = [] {
    std::string stamped = BeforePlus(QX_APP_VERSION);
    return stamped.empty() ? std::string("unknown") : stamped;
  }();
  return version;
}

RelayFault RelayVersion::Reconcile(const RelayFault& fault, const RelayCall& call,
                                   const std::optional<std::string>& installVersion,
                                   const std::string& appVersion) {
  if (!installVersion || base::IsBlank(*installVersion)) return fault;
  std::string install = BeforePlus(*installVersion);
  // Only the install's version is trimmed here, so appVersion must arrive without metadata, as
  // App() returns it. With "2.1+x" against "2.1", an unknown_method fault stays as it is.
  bool rewrite =
      fault.Code == "contract_mismatch" || (fault.Code == "unknown_method" && install != appVersion);
  if (!rewrite) return fault;
  // Starting from a copy keeps Type and Required.
  RelayFault rewritten = fault;
  rewritten.Code = "contract_mismatch";
  rewritten.Message = "This app (" + appVersion + ") and the install (" + install + ") don't agree on " +
                      call.Module + "/" + call.Port + "." + call.Method + "; update whichever is older.";
  return rewritten;
}

}  // namespace application
