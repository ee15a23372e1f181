#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"

namespace base {

// The root of the error kinds the application throws. Message() is the sentence shown to the user;
// the type names appear in fault reports ("System.InvalidOperationException: ...").
class Exception : public std::exception {
 public:
  explicit Exception(std::string message = "Exception of type 'System.Exception' was thrown.",
                     std::exception_ptr inner = nullptr);

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  const std::exception_ptr& InnerException() const { return inner_; }

  virtual std::string_view TypeName() const { return "Exception"; }
  virtual std::string_view FullTypeName() const { return "System.Exception"; }
  // "FullTypeName: Message", followed by " ---> " and the inner exception's text when there is one.
  std::string ToString() const;

 protected:
  std::string message_;
  std::exception_ptr inner_;
};

#define QX_EXCEPTION_NAMES(Name, Full)             \
  std::string_view TypeName() const override {     \
    return #Name;                                  \
  }                                                \
  std::string_view FullTypeName() const override { \
    return Full;                                   \
  }

class SystemException : public Exception {
 public:
  using Exception::Exception;
  QX_EXCEPTION_NAMES(SystemException, "System.SystemException")
};

// Message(): the sentence, a blank and "(Parameter 'name')" when a parameter is named.
class ArgumentException : public SystemException {
 public:
  explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                             std::string paramName = {}, std::exception_ptr inner = nullptr);
  const std::string& ParamName() const { return paramName_; }
  QX_EXCEPTION_NAMES(ArgumentException, "System.ArgumentException")

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName = {}, std::string message = "Value cannot be null.");
  QX_EXCEPTION_NAMES(ArgumentNullException, "System.ArgumentNullException")
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(
      std::string paramName = {},
      std::string message = "Specified argument was out of the range of valid values.");
  QX_EXCEPTION_NAMES(ArgumentOutOfRangeException, "System.ArgumentOutOfRangeException")
};

class InvalidOperationException : public SystemException {
 public:
  explicit InvalidOperationException(
      std::string message = "Operation is not valid due to the current state of the object.",
      std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(InvalidOperationException, "System.InvalidOperationException")
};

class ObjectDisposedException : public InvalidOperationException {
 public:
  explicit ObjectDisposedException(std::string objectName);
  const std::string& ObjectName() const { return objectName_; }
  QX_EXCEPTION_NAMES(ObjectDisposedException, "System.ObjectDisposedException")

 private:
  std::string objectName_;
};

class NotSupportedException : public SystemException {
 public:
  explicit NotSupportedException(std::string message = "Specified method is not supported.")
      : SystemException(std::move(message)) {}
  QX_EXCEPTION_NAMES(NotSupportedException, "System.NotSupportedException")
};

class NotImplementedException : public SystemException {
 public:
  explicit NotImplementedException(std::string message = "The method or operation is not implemented.")
      : SystemException(std::move(message)) {}
  QX_EXCEPTION_NAMES(NotImplementedException, "System.NotImplementedException")
};

class FormatException : public SystemException {
 public:
  explicit FormatException(std::string message = "One of the identified items was in an invalid format.",
                           std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(FormatException, "System.FormatException")
};

class OverflowException : public SystemException {
 public:
  explicit OverflowException(std::string message = "Arithmetic operation resulted in an overflow.")
      : SystemException(std::move(message)) {}
  QX_EXCEPTION_NAMES(OverflowException, "System.OverflowException")
};

class TimeoutException : public SystemException {
 public:
  explicit TimeoutException(std::string message = "The operation has timed out.",
                            std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(TimeoutException, "System.TimeoutException")
};

class IOException : public SystemException {
 public:
  explicit IOException(std::string message = "I/O error occurred.", std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(IOException, "System.IO.IOException")
};

// A file that is not where it was looked for; FileName() is the path looked at.
class FileNotFoundException : public IOException {
 public:
  FileNotFoundException(std::string message, std::string fileName)
      : IOException(std::move(message)), fileName_(std::move(fileName)) {}
  const std::string& FileName() const { return fileName_; }
  QX_EXCEPTION_NAMES(FileNotFoundException, "System.IO.FileNotFoundException")

 private:
  std::string fileName_;
};

class KeyNotFoundException : public SystemException {
 public:
  explicit KeyNotFoundException(std::string message = "The given key was not present in the dictionary.")
      : SystemException(std::move(message)) {}
  QX_EXCEPTION_NAMES(KeyNotFoundException, "System.Collections.Generic.KeyNotFoundException")
};

// Carries the token whose cancellation it reports.
class OperationCanceledException : public SystemException {
 public:
  explicit OperationCanceledException(std::string message = "The operation was canceled.",
                                      CancellationToken token = {}, std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)), token_(std::move(token)) {}
  explicit OperationCanceledException(CancellationToken token)
      : OperationCanceledException("The operation was canceled.", std::move(token)) {}
  const CancellationToken& Token() const { return token_; }
  QX_EXCEPTION_NAMES(OperationCanceledException, "System.OperationCanceledException")

 private:
  CancellationToken token_;
};

class TaskCanceledException : public OperationCanceledException {
 public:
  explicit TaskCanceledException(std::string message = "A task was canceled.", CancellationToken token = {},
                                 std::exception_ptr inner = nullptr)
      : OperationCanceledException(std::move(message), std::move(token), std::move(inner)) {}
  QX_EXCEPTION_NAMES(TaskCanceledException, "System.Threading.Tasks.TaskCanceledException")
};

// Several failures reported as one; Message() is "One or more errors occurred.".
class AggregateException : public Exception {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner,
                              std::string message = "One or more errors occurred.");
  const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_list_; }
  QX_EXCEPTION_NAMES(AggregateException, "System.AggregateException")

 private:
  std::vector<std::exception_ptr> inner_list_;
};

// Names and text of any exception, ours or the standard library's, for reports.
std::string ExceptionTypeName(const std::exception& e);
std::string ExceptionFullTypeName(const std::exception& e);
std::string ExceptionMessage(const std::exception_ptr& e);
std::string ExceptionToString(const std::exception_ptr& e);
// Throws argument-null naming `paramName` when `value` is null.
template <class P>
void ThrowIfNull(const P& value, const char* paramName) {
  if (value == nullptr) throw ArgumentNullException(paramName);
}

}  // namespace base
