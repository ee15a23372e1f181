/*
 * Finds out what an exception_ptr holds by rethrowing it and letting the catch clauses sort it.
 * Root unwraps aggregates, and TypeName names the result.
 */
#include "modules/monitor/capture/FaultFactory.h"

#include <cxxabi.h>

#include <typeinfo>

#include "base/Exceptions.h"
#include "base/ServiceDescriptor.h"

namespace modules::monitor {

std::exception_ptr FaultFactory::Root(std::exception_ptr exception) {
  for (;;) {
    try {
      // Rethrowing a null pointer is undefined, so null is handed back first.
      if (!exception) return exception;
      std::rethrow_exception(exception);
    } catch (const base::AggregateException& aggregate) {
      // An aggregate of two, or of none, is reported as itself.
      if (aggregate.InnerExceptions().size() != 1 || !aggregate.InnerExceptions().front()) return exception;
      exception = aggregate.InnerExceptions().front();
    } catch (...) {
      return exception;
    }
  }
}

std::string FaultFactory::TypeName(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const base::Exception& ours) {
    return std::string(ours.FullTypeName());
  } catch (const std::exception& e) {
    return base::ReadableTypeName(typeid(e));
  } catch (...) {
    // Reached by thrown values such as an int; the type can be asked for only while the exception
    // is being handled.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? base::ReadableTypeName(*type) : "unknown";
  }
}

}  // namespace modules::monitor
