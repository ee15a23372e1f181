#include "base/Exceptions.h"

#include <new>
#include <stdexcept>
#include <typeinfo>

namespace base {

Exception::Exception(std::string message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)) {}

std::string Exception::ToString() const {
  std::string text(FullTypeName());
  text += ": ";
  text += message_;
  if (inner_) {
    text += " ---> ";
    text += ExceptionToString(inner_);
  }
  return text;
}

static std::string WithParameter(std::string message, const std::string& paramName) {
  if (!paramName.empty()) message += " (Parameter '" + paramName + "')";
  return message;
}

ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : SystemException(WithParameter(std::move(message), paramName), std::move(inner)),
      paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ObjectDisposedException::ObjectDisposedException(std::string objectName)
    : InvalidOperationException("Cannot access a disposed object.\nObject name: '" + objectName + "'."),
      objectName_(std::move(objectName)) {}

AggregateException::AggregateException(std::vector<std::exception_ptr> inner, std::string message)
    : Exception(std::move(message), inner.empty() ? nullptr : inner.front()), inner_list_(std::move(inner)) {}

std::string ExceptionTypeName(const std::exception& e) {
  if (auto* ours = dynamic_cast<const Exception*>(&e)) return std::string(ours->TypeName());
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "OutOfMemoryException";
  if (dynamic_cast<const std::invalid_argument*>(&e)) return "ArgumentException";
  if (dynamic_cast<const std::out_of_range*>(&e)) return "ArgumentOutOfRangeException";
  return "Exception";
}

std::string ExceptionFullTypeName(const std::exception& e) {
  if (auto* ours = dynamic_cast<const Exception*>(&e)) return std::string(ours->FullTypeName());
  return "System." + ExceptionTypeName(e);
}

std::string ExceptionMessage(const std::exception_ptr& e) {
  if (!e) return {};
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "Unknown error.";
  }
}

std::string ExceptionToString(const std::exception_ptr& e) {
  if (!e) return {};
  try {
    std::rethrow_exception(e);
  } catch (const Exception& ex) {
    return ex.ToString();
  } catch (const std::exception& ex) {
    return ExceptionFullTypeName(ex) + ": " + ex.what();
  } catch (...) {
    return "System.Exception: Unknown error.";
  }
}

}  // namespace base
