/*
 * Checks the message, type name and report text of the base exceptions, and that a cancellation
 * carries its token. Standard exceptions go through the same report functions and appear under the
 * general name "Exception".
 */
#include "base/Exceptions.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Exceptions, MessagesCarryTheParameterNote) {
  struct Case {
    std::string message, full;
    std::string expected;
  };
  // The parameter note follows default messages as well as given ones, and is left out when no
  // parameter is named.
  const Case cases[] = {
      {ArgumentException("Name is empty.", "name").Message(), "", "Name is empty. (Parameter 'name')"},
      {ArgumentException("Name is empty.").Message(), "", "Name is empty."},
      {ArgumentNullException("task").Message(), "", "Value cannot be null. (Parameter 'task')"},
      {ArgumentOutOfRangeException("index").Message(), "",
       "Specified argument was out of the range of valid values. (Parameter 'index')"},
      {OperationCanceledException().Message(), "", "The operation was canceled."},
      {AggregateException({}).Message(), "", "One or more errors occurred."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

TEST(Exceptions, TypeNamesAndTextForReports) {
  InvalidOperationException outer("Outer failed.", std::make_exception_ptr(FormatException("Bad digit.")));
  EXPECT_EQ(outer.TypeName(), "InvalidOperationException");
  // The inner exception follows the outer one after an arrow, each with its full type name.
  EXPECT_EQ(outer.ToString(),
            "System.InvalidOperationException: Outer failed. ---> System.FormatException: Bad digit.");
  EXPECT_EQ(ExceptionTypeName(std::runtime_error("x")), "Exception");
  EXPECT_EQ(ExceptionToString(std::make_exception_ptr(std::runtime_error("boom"))), "System.Exception: boom");
  // Binding the temporary to a const reference keeps it alive to the end of the test.
  const ArgumentNullException& asArgument = ArgumentNullException("x");
  EXPECT_EQ(ExceptionFullTypeName(asArgument), "System.ArgumentNullException");
}

TEST(Exceptions, CanceledCarriesItsToken) {
  CancellationTokenSource source;
  source.Cancel();
  try {
    source.Token().ThrowIfCancellationRequested();
    // Reached only if the canceled token did not throw.
    FAIL();
  } catch (const OperationCanceledException& e) {
    // The token lets a catcher tell which source caused the cancellation.
    EXPECT_TRUE(e.Token() == source.Token());
  }
}

}  // namespace
}  // namespace base
