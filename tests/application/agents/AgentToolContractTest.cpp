/*
 * Checks how a tool function with declared parameters turns JSON arguments into typed values, and
 * how the descriptor and the tool that hold such a function compare and print. Echo builds a
 * function whose result shows the arguments as they arrived, and Call runs a function on JSON text
 * and hands back its result or its exception. The tests for flags and amounts build functions of
 * their own, and the tests after them reuse Echo's for its name, its text form and its identity.
 */
#include <gtest/gtest.h>

#include "application/agents/AgentTool.h"
#include "application/agents/AgentToolDescriptor.h"
#include "application/agents/AgentToolFunction.h"
#include "base/Exceptions.h"
#include "base/JsonReader.h"

namespace application {
namespace {

using Kind = AgentToolParameterKind;

// Echoes what it was given, so a test sees how the arguments arrived.
std::shared_ptr<const AgentToolFunction> Echo() {
  // The result reads fingerprint, app, take, with "-" and -1 for what was left out. Each call
  // makes a new object, which the equality tests further down depend on.
  return AgentToolFunction::Create(
      "list_faults", "Lists faults.",
      {{"app", Kind::Text, false}, {"take", Kind::Integer, false}, {"fingerprint", Kind::Text, true}},
      [](const AgentToolArguments& args, base::CancellationToken) -> base::Task<std::string> {
        co_return args.Text("fingerprint").value_or("-") + "|" + args.Text("app").value_or("-") + "|" +
            std::to_string(args.Integer("take").value_or(-1));
      });
}

std::string Call(const AgentToolFunction& function, const char* json) {
  // Result() waits for the task and rethrows its failure, so a test can put EXPECT_THROW around
  // Call.
  return function.InvokeAsync(AgentToolArguments::FromJson(base::JsonReader::Parse(json))).Result();
}

TEST(AgentToolFunction, ChecksArgumentsAgainstTheDeclaredParameters) {
  auto function = Echo();
  EXPECT_EQ(function->ToString(), "list_faults(app?, take?, fingerprint)");
  EXPECT_EQ(Call(*function, R"({"fingerprint":"F"})"), "F|-|-1");
  // The text "50" is read as an integer, and the undeclared "extra" is ignored rather than
  // refused.
  EXPECT_EQ(Call(*function, R"({"fingerprint":"F","app":"A","take":"50","extra":1})"), "F|A|50");
  // A null counts as left out; a name given twice keeps its first value.
  EXPECT_EQ(Call(*function, R"({"fingerprint":"F","app":null,"take":7,"take":8})"), "F|-|7");
  // A number given for a text parameter arrives as its text; an array, in the table below, is
  // refused.
  EXPECT_EQ(Call(*function, R"({"fingerprint":12})"), "12|-|-1");

  struct Case {
    const char* json;
    const char* message;
  };
  // A missing value is blamed on 'arguments' as a whole, a value of the wrong kind on the argument
  // itself.
  const Case failures[] = {
      {R"({})",
       "The arguments dictionary is missing a value for the required parameter 'fingerprint'. (Parameter "
       "'arguments')"},
      {R"({"fingerprint":null})",
       "The arguments dictionary is missing a value for the required parameter 'fingerprint'. (Parameter "
       "'arguments')"},
      {R"({"fingerprint":"F","take":"many"})",
       "The value of argument 'take' is not an integer. (Parameter 'take')"},
      {R"({"fingerprint":"F","take":1.5})",
       "The value of argument 'take' is not an integer. (Parameter 'take')"},
      {R"({"fingerprint":["F"]})",
       "The value of argument 'fingerprint' is not text. (Parameter 'fingerprint')"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.json);
    auto task = function->InvokeAsync(AgentToolArguments::FromJson(base::JsonReader::Parse(c.json)));
    // InvokeAsync runs outside the try, so a refusal has to sit in the task and not escape the
    // call. This check also matters because the try block would pass silently if GetResult did not
    // throw.
    ASSERT_TRUE(task.IsFaulted());
    try {
      task.GetResult();
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // Arguments that are no JSON object are refused by FromJson, before a function is involved.
  EXPECT_THROW(AgentToolArguments::FromJson(base::JsonReader::Parse("[1]")), base::ArgumentException);
}

TEST(AgentToolFunction, FlagsAndAThrowingCallableFaultTheTask) {
  auto flag = AgentToolFunction::Create(
      "set", "", {{"on", Kind::Boolean, true}},
      [](const AgentToolArguments& args, base::CancellationToken) -> base::Task<std::string> {
        // With no co_return this lambda is a plain function, so the throw leaves the call itself
        // before any task exists. Dereferencing is fine because "on" is required.
        if (!*args.Boolean("on")) throw base::InvalidOperationException("off");
        return base::FromResult<std::string>("on");
      });
  EXPECT_EQ(Call(*flag, R"({"on":true})"), "on");
  EXPECT_EQ(Call(*flag, R"({"on":"true"})"), "on");
  EXPECT_THROW(Call(*flag, R"({"on":false})"), base::InvalidOperationException);
  EXPECT_THROW(Call(*flag, R"({"on":"yes"})"), base::ArgumentException);
}

TEST(AgentToolFunction, AnAmountIsReadAsAnExactDecimal) {
  auto pay = AgentToolFunction::Create(
      "pay", "", {{"amount", Kind::Number, true}},
      [](const AgentToolArguments& args, base::CancellationToken) -> base::Task<std::string> {
        return base::FromResult(args.Decimal("amount")->ToString());
      });
  const base::JsonValue schema = pay->ParametersSchema();
  EXPECT_EQ(schema.Find("properties")->Find("amount")->Find("type")->GetString(), "number");
  // The digits and the scale must survive: 1.250e1 has three decimals and the exponent takes one
  // away, giving 12.50, and "0.10" keeps its last zero. A trip through double would lose both.
  EXPECT_EQ(Call(*pay, R"({"amount":1234.5})"), "1234.5");
  EXPECT_EQ(Call(*pay, R"({"amount":"0.10"})"), "0.10");
  EXPECT_EQ(Call(*pay, R"({"amount":1.250e1})"), "12.50");
  EXPECT_THROW(Call(*pay, R"({"amount":"a lot"})"), base::ArgumentException);
  EXPECT_THROW(Call(*pay, R"({"amount":true})"), base::ArgumentException);
}

TEST(AgentToolDescriptor, EqualityComparesTheImplementationByIdentity) {
  auto implementation = Echo();
  const AgentToolDescriptor base{"list_faults", "Lists.", "read-only", implementation, std::nullopt, true};
  AgentToolDescriptor same = base;
  EXPECT_EQ(same, base);

  AgentToolDescriptor disabled = base;
  disabled.DefaultEnabled = false;
  AgentToolDescriptor otherFunction = base;
  otherFunction.Implementation = Echo();  // the same declaration, another object
  AgentToolDescriptor asking = base;
  asking.ApprovalQuestion = "Mark it — allow list_faults?";
  AgentToolDescriptor noFunction = base;
  noFunction.Implementation = nullptr;
  // Each copy differs from base in one field, so an equality that skipped that field fails here.
  for (const auto* other : {&disabled, &otherFunction, &asking, &noFunction}) EXPECT_NE(*other, base);

  EXPECT_EQ(
      base.ToString(),
      "AgentToolDescriptor { Name = list_faults, Description = Lists., Risk = read-only, Implementation = "
      "list_faults(app?, take?, fingerprint), ApprovalQuestion = , DefaultEnabled = True }");
}

TEST(AgentTool, FromFunctionTakesTheFunctionsNameAndNeverAsksWithoutAQuestion) {
  auto function = Echo();
  const AgentTool tool = AgentTool::FromFunction(function);
  EXPECT_EQ(tool.Name, "list_faults");
  EXPECT_EQ(tool.Description, "Lists faults.");
  // FromFunction fills Function and leaves Implementation null, which is why ToString prints
  // nothing after "Implementation = ".
  EXPECT_EQ(tool.Implementation, nullptr);
  EXPECT_FALSE(tool.ApprovalQuestion.has_value());
  EXPECT_EQ(tool.Function, function);
  EXPECT_EQ(tool, AgentTool::FromFunction(function));
  EXPECT_NE(tool, AgentTool::FromFunction(Echo()));

  const AgentTool asking = AgentTool::FromFunction(function, "Run it — allow list_faults?");
  EXPECT_EQ(asking.ApprovalQuestion, "Run it — allow list_faults?");
  EXPECT_EQ(
      asking.ToString(),
      "AgentTool { Name = list_faults, Description = Lists faults., Implementation = , ApprovalQuestion = "
      "Run it — allow list_faults?, Function = list_faults(app?, take?, fingerprint) }");
  EXPECT_THROW(AgentTool::FromFunction(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace application
