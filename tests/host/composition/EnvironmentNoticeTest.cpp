/*
 * Checks how load failures become the one notice a user sees. EnvironmentNotice::For takes the
 * environment, the install's name and the failures in order, and gives a title and message, or
 * nothing when no failure maps. RelayFaultOf is the search beneath, which looks for a relay
 * exception inside wrapped ones. Two helpers build the failures without throwing them: one with a
 * relay code, one without.
 */
#include "host/composition/EnvironmentNotice.h"

#include <gtest/gtest.h>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"

namespace host {
namespace {

// Only the code varies between cases; the text "it failed" appears in no expected notice.
std::exception_ptr Fault(const char* code) {
  return std::make_exception_ptr(
      application::RelayException({code, "it failed", std::nullopt, std::nullopt}));
}

// A failure with no relay code, which For has to pass over.
std::exception_ptr Plain(const char* message = "boom") {
  return std::make_exception_ptr(base::InvalidOperationException(message));
}

TEST(EnvironmentNoticeTest, FaultCodesMapToTheirSentences) {
  struct Case {
    const char* code;
    const char* title;
    const char* message;
  };
  // Several codes share one notice: two for a version mismatch and three for refused access.
  const Case cases[] = {
      {"unknown_environment", "No environment 'dev2'",
       "acme.example has no environment named 'dev2', so nothing here can load or save. Ask your "
       "administrator "
       "to add it, or choose another environment."},
      {"contract_mismatch", "This app and the install don't match",
       "acme.example runs a different version than this app, so some screens can't load. The install needs "
       "updating."},
      {"unknown_method", "This app and the install don't match",
       "acme.example runs a different version than this app, so some screens can't load. The install needs "
       "updating."},
      {"not_permitted", "No access to 'dev2'",
       "You're signed in, but acme.example doesn't let you use this environment. Ask your administrator for "
       "access."},
      {"unauthorized", "No access to 'dev2'",
       "You're signed in, but acme.example doesn't let you use this environment. Ask your administrator for "
       "access."},
      {"forbidden", "No access to 'dev2'",
       "You're signed in, but acme.example doesn't let you use this environment. Ask your administrator for "
       "access."},
      {"unavailable", "acme.example isn't ready",
       "It answered but couldn't check the 'dev2' environment. Try again in a moment."},
      {"unreachable", "Can't reach acme.example",
       "The 'dev2' environment isn't answering, so nothing here can load or save. Check your connection."},
  };
  for (const auto& c : cases) {
    // Names the code in a failure's output, since all cases share one assertion.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EnvironmentNotice::For("dev2", "acme.example", {Fault(c.code)}),
              (EnvironmentNotice{c.title, c.message}));
  }
  // Codes are compared with case, so "Unreachable" does not match "unreachable", and an unknown
  // code gives no notice.
  EXPECT_EQ(EnvironmentNotice::For("dev2", "acme.example", {Fault("Unreachable"), Fault("odd")}),
            std::nullopt);
}

TEST(EnvironmentNoticeTest, TheFirstFailureThatMapsWins) {
  // The plain failure and "odd" map to nothing and are skipped; "unreachable" then wins over
  // "forbidden" because it comes earlier, not because it is graver.
  auto notice = EnvironmentNotice::For("dev2", std::nullopt,
                                       {Plain(), Fault("odd"), Fault("unreachable"), Fault("forbidden")});
  ASSERT_TRUE(notice);
  // Without an install name the words "The install" stand in, keeping their capital even in
  // mid-sentence. A blank name, as in the next check, counts as none.
  EXPECT_EQ(notice->Title, "Can't reach The install");
  EXPECT_EQ(EnvironmentNotice::For("dev2", "  ", {Fault("unavailable")})->Title, "The install isn't ready");
  EXPECT_EQ(EnvironmentNotice::For("dev2", "x", {}), std::nullopt);
}

TEST(EnvironmentNoticeTest, RelayFaultsAreFoundThroughInnerExceptionsAndAggregates) {
  // The relay fault is one level down, as the inner exception of an ordinary one.
  auto wrapped = std::make_exception_ptr(base::InvalidOperationException("outer", Fault("forbidden")));
  EXPECT_EQ(EnvironmentNotice::RelayFaultOf(wrapped)->Fault().Code, "forbidden");

  // The aggregate's first failure has no relay code, so the search must go on to its second.
  auto aggregate = std::make_exception_ptr(base::AggregateException({Plain(), Fault("forbidden")}));
  EXPECT_EQ(EnvironmentNotice::For("dev2", "x", {aggregate})->Title, "No access to 'dev2'");

  // At an aggregate the search stays with its inner failures.
  auto nested = std::make_exception_ptr(
      base::InvalidOperationException("outer", std::make_exception_ptr(base::AggregateException({Plain()}))));
  EXPECT_EQ(EnvironmentNotice::RelayFaultOf(nested), nullptr);
  // An exception from outside the base library, and below it a null pointer, both give null and do
  // not throw.
  EXPECT_EQ(EnvironmentNotice::RelayFaultOf(std::make_exception_ptr(std::runtime_error("std"))), nullptr);
  EXPECT_EQ(EnvironmentNotice::RelayFaultOf(nullptr), nullptr);
}

TEST(EnvironmentNoticeTest, ABlankEnvironmentIsRefused) {
  try {
    // There are no failures to map, so the refusal comes from the blank environment alone.
    EnvironmentNotice::For(" ", "x", {});
    ADD_FAILURE() << "accepted";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "environment");
  }
}

}  // namespace
}  // namespace host
