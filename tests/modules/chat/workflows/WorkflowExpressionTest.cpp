/*
 * Exercises the expression language of workflow conditions in its two uses: checking a text
 * against the typed names a document offers, and evaluating it over a run's text values.
 * CountScope derives those names from a small document that several tests share. Checking explains
 * a problem in a sentence, whereas evaluating answers false for what it cannot resolve or read.
 * Absent text passes in both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "modules/chat/workflows/WorkflowExpression.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowScope.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using namespace workflow_test;

// Type names are read in any letter case, and choice becomes text. The blank input name, the blank
// variable name and the step without a name setting must add no symbols, so seven remain: two for
// each of three inputs and one for verdict.
WorkflowScope CountScope() {
  WorkflowDocument document;
  document.Inputs = {Input("count", "NUMBER"), Input("flag", "Boolean"), Input("topic", "choice"),
                     Input(" ", "number")};
  document.Nodes = {With(Step("v", "setVariable", "Remember"), "name", "verdict"),
                    With(Step("w", "setVariable"), "name", " "), Step("x", "setVariable")};
  return WorkflowScope::ForDocument(document);
}

TEST(WorkflowExpression, TellsExpressionsFromText) {
  EXPECT_TRUE(WorkflowExpression::IsExpression("  =Local.count > 0"));
  EXPECT_EQ(WorkflowExpression::Body("  =Local.count > 0"), "Local.count > 0");
  // Whitespace before '=' is dropped, but what follows it is kept as written, spaces included.
  EXPECT_EQ(WorkflowExpression::Body("\t= x "), " x ");
  EXPECT_FALSE(WorkflowExpression::IsExpression("Local.count > 0"));
  EXPECT_FALSE(WorkflowExpression::IsExpression(""));
  EXPECT_FALSE(WorkflowExpression::IsExpression(std::nullopt));
}

TEST(WorkflowExpression, ScopeNamesInputsTwiceAndVariablesAsText) {
  const WorkflowScope scope = CountScope();
  // Inputs come first, each under Workflow.Inputs and then under Local, and variables follow. A
  // variable's origin is its step's title, or the step's id when there is no title, as the last
  // check of this test shows.
  EXPECT_THAT(scope.Symbols(),
              ElementsAre(WorkflowSymbol{"Workflow.Inputs.count", WorkflowValueType::Number, "run input"},
                          WorkflowSymbol{"Local.count", WorkflowValueType::Number, "the run's input form"},
                          WorkflowSymbol{"Workflow.Inputs.flag", WorkflowValueType::Boolean, "run input"},
                          WorkflowSymbol{"Local.flag", WorkflowValueType::Boolean, "the run's input form"},
                          WorkflowSymbol{"Workflow.Inputs.topic", WorkflowValueType::Text, "run input"},
                          WorkflowSymbol{"Local.topic", WorkflowValueType::Text, "the run's input form"},
                          WorkflowSymbol{"Local.verdict", WorkflowValueType::Text, "Remember"}));

  // A variable written by a step after an input of the same name is text to an expression.
  WorkflowDocument document;
  document.Inputs = {Input("count", "number")};
  document.Nodes = {With(Step("set", "setVariable"), "name", "count")};
  const WorkflowRecordType record = WorkflowExpression::RecordFor(WorkflowScope::ForDocument(document));
  // The flag picks the namespace: false looks under Local, true under Workflow.Inputs. The
  // setVariable step changes the type under Local and leaves the input a number.
  EXPECT_EQ(*record.Find(false, "count"), WorkflowValueType::Text);
  EXPECT_EQ(*record.Find(true, "count"), WorkflowValueType::Number);
  EXPECT_EQ(WorkflowScope::ForDocument(document).Symbols().back().Origin, "set");
}

TEST(WorkflowExpression, ChecksAgainstTheScope) {
  struct Row {
    std::optional<std::string> Text;
    const char* Error;  // empty: Ok; otherwise the start of the sentence
  };
  // The accepted rows pin some rules that are easy to break: a number may be compared with text
  // but not with a boolean, a doubled quotation mark stands for one inside a text, a name may
  // stand in single quotes, and a minus sign is allowed in front of a number though not as an
  // operator.
  const Row rows[] = {
      {std::nullopt, ""},
      {"   ", ""},
      {"=Local.count > 0", ""},
      {"=Workflow.Inputs.count >= 2 And Not (Local.verdict = \"spam\") || Local.flag", ""},
      {"=Local.verdict = \"say \"\"hi\"\"\" Or !Local.flag && true", ""},
      {"=Local.count = \"5\" And Local.count > -1.5e2 And Local.topic < 3", ""},
      {"=Local.'count' <> 0", ""},
      {"Local.count > 0", "An expression must start with '=' (for example =Local.count > 0)."},
      {"=", "'=' on its own is not an expression."},
      {" =  ", "'=' on its own is not an expression."},
      {"=Local.missing > 0", "'Local.missing' is not defined in this workflow"},
      {"=Workflow.Inputs.verdict = \"x\"", "'Workflow.Inputs.verdict' is not defined"},
      {"=Local.count + 1 > 2", "'+' is not supported in workflow expressions"},
      {"=Local.count - 1", "'-' is not supported in workflow expressions"},
      {"=If(Local.flag, true, false)", "'If' is a function, and workflow expressions have none."},
      {"=count > 0", "'count' is not a name workflow expressions know"},
      {"=Workflow.Outputs.x", "Under 'Workflow' only the run's inputs can be used"},
      {"=Local", "'Local' needs a name after it"},
      {"=Local.count.size > 0", "'Local.count' has no fields"},
      {"=(Local.count > 0", "A '(' has no matching ')'."},
      {"=Local.count >", "The expression ends where a value is expected."},
      {"=Local.count > 0 0", "'0' is not expected here."},
      {"=\"open", "A text value is missing its closing quotation mark."},
      {"=Local.count And true", "'And' needs true or false values, not a number."},
      {"=Local.flag > 1", "'>' orders numbers, not true or false values."},
      {"=Local.flag = 1", "'=' cannot compare a true or false value with a number."},
      {"=Local.count € 1", "'€' is not supported in workflow expressions"},
      {"=" + std::string(500, '(') + "true" + std::string(500, ')'), "The expression is nested too deeply."},
      {"=" + std::string(500, '!') + "true", "The expression is nested too deeply."},
  };
  const WorkflowScope scope = CountScope();
  for (const Row& row : rows) {
    const WorkflowExpressionResult result = WorkflowExpression::Check(row.Text, scope);
    const std::string error = row.Error;
    EXPECT_EQ(result.Ok, error.empty()) << row.Text.value_or("(none)") << ": " << result.Error.value_or("");
    if (!error.empty()) {
      // A refused row must carry a sentence; testing the optional first keeps an absent one from
      // being dereferenced.
      EXPECT_TRUE(result.Error && result.Error->starts_with(error)) << result.Error.value_or("");
    }
  }
  // The nesting limit is not about brackets alone: a flat chain of 100000 And operators is refused
  // with the same sentence.
  std::string chain = "=true";
  for (int i = 0; i < 100000; ++i) chain += " And true";
  EXPECT_EQ(WorkflowExpression::Check(chain, scope).Error, "The expression is nested too deeply.");
}

TEST(WorkflowExpression, EvaluatesOverTextValues) {
  const WorkflowValues values{{"count", "5"}, {"flag", "true"}, {"verdict", "spam"}, {"name", "x"}};
  struct Row {
    std::optional<std::string> Text;
    bool Expected;
  };
  // Values are strings, so "5" is read as a number when it is compared with one, while text is
  // compared in exact letter case. Malformed expressions give false and do not throw.
  const Row rows[] = {
      {std::nullopt, true},
      {"", true},
      {"=Local.count > 0", true},
      {"=Local.count > 7", false},
      {"=Local.count = 5", true},
      {"=Local.count <= 5 And Local.verdict = \"spam\"", true},
      {"=Local.verdict = \"SPAM\"", false},
      {"=Local.verdict <> \"clean\" Or Local.missing > 0", false},  // a name the run lacks fails it all
      {"=Not Local.flag", false},
      {"=Local.flag And true", true},
      {"=Local.flag", false},  // a value alone is text, not a Boolean
      {"=Local.count", false},
      {"=Local.verdict > 1", false},  // "spam" is no number
      {"=Workflow.Inputs.count > 0", false},
      {"=1 <", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(WorkflowExpression::EvaluateBool(row.Text, values), row.Expected)
        << row.Text.value_or("(none)");
  // The third argument lists the names that count as run inputs. Without it Workflow.Inputs.count
  // fails, as in the table above; verdict has a value but is not listed, so it fails here too.
  EXPECT_TRUE(WorkflowExpression::EvaluateBool("=Workflow.Inputs.count > 0", values, {"count"}));
  EXPECT_FALSE(WorkflowExpression::EvaluateBool("=Workflow.Inputs.verdict = \"spam\"", values, {"count"}));
}

// The validator and running workflows check and evaluate at the same time without a lock.
TEST(WorkflowExpression, ChecksAndEvaluatesOnManyThreadsAtOnce) {
  const WorkflowScope scope = CountScope();
  const WorkflowValues values{{"count", "5"}, {"verdict", "spam"}};
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  // Eight threads of 300 rounds share one scope and one map and only read them. Mismatches go into
  // an atomic counter, 0 expected out of 2 × 2400 calls.
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        if (!WorkflowExpression::Check("=Local.count > 0 And Local.verdict = \"spam\"", scope).Ok) ++wrong;
        if (!WorkflowExpression::EvaluateBool("=Local.count > 0 And Local.verdict = \"spam\"", values))
          ++wrong;
      }
    });
  // The threads refer to locals of this test, so they must end before it does; destroying a
  // std::thread that is still joinable would terminate the program.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace modules::chat
