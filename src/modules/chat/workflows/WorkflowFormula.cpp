/*
 * Implements the small comparison language of workflow conditions. Text is split into tokens, a
 * recursive descent parser builds a tree from them, TypeOfFormula walks the tree against known
 * names and types, and FormulaEvaluator computes the result. Each stage reports failure by
 * throwing FormulaError, which the two public functions catch: Check returns its message and
 * EvaluateBool returns false. Evaluation runs the type check first, so the evaluator sees only
 * trees that passed it.
 */
#include "modules/chat/workflows/WorkflowFormula.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/FloatParse.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace modules::chat {
namespace {

// Deeper than any condition a person writes, shallow enough that walking the tree recursively is safe.
constexpr int MaxFormulaHeight = 128;

// Not derived from std::exception, so a handler for that type, such as those in
// WorkflowExpression, would not catch it. Both public functions must catch it themselves.
struct FormulaError {
  std::string Message;
};

enum class FormulaTokenType { End, Number, Text, Name, QuotedName, Dot, Open, Close, Comma, Operator };

struct FormulaToken {
  FormulaTokenType Type = FormulaTokenType::End;
  std::string Text;  // the name, the decoded text, the operator, or the number as written
};

bool IsNameStart(char32_t c) {
  return c == U'_' || base::IsLetter(c);
}

bool IsNamePart(char32_t c) {
  return c == U'_' || base::IsLetter(c) || base::IsDigit(c);
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where the number written at `at` ends: digits, an optional fraction, and an exponent only when a
// digit follows its sign.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsAsciiDigit(text[end])) ++end;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsAsciiDigit(text[end])) ++end;
  }
  // An exponent is taken only when complete: "2e-3" is one number, while in "2e" the number ends
  // after "2" and the "e" becomes a name token.
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsAsciiDigit(text[exponent])) {
      end = exponent;
      while (end < text.size() && IsAsciiDigit(text[end])) ++end;
    }
  }
  return end;
}

// The closing quote of the text or quoted name opened at `at`, with its content (a doubled quote
// standing for one) decoded into `decoded`.
std::size_t QuotedEnd(std::string_view text, std::size_t at, std::string& decoded) {
  const char quote = text[at];
  std::size_t end = at + 1;
  for (;;) {
    if (end >= text.size())
      throw FormulaError{quote == '"' ? "A text value is missing its closing quotation mark."
                                      : "A quoted name is missing its closing quotation mark."};
    if (text[end] == quote) {
      // Two quotes in a row add one quote and scanning goes on, so "a""b" decodes to a"b. Copying
      // byte by byte is enough for UTF-8, because a quote byte cannot occur inside a longer
      // sequence.
      if (end + 1 < text.size() && text[end + 1] == quote) {
        decoded += quote;
        end += 2;
        continue;
      }
      return end;
    }
    decoded += text[end++];
  }
}

std::vector<FormulaToken> Tokenise(std::string_view text) {
  std::vector<FormulaToken> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at;
    const char32_t c = base::DecodeUtf8(text, next);
    if (base::IsWhiteSpace(c)) {
      at = next;
      continue;
    }
    // Tested before the '.' case below so that ".5" is a number. As a result "Local.5" yields a
    // name and a number with no dot between them, and Reference reports a missing name.
    if (IsAsciiDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && IsAsciiDigit(text[at + 1]))) {
      const std::size_t end = NumberEnd(text, at);
      tokens.push_back({FormulaTokenType::Number, std::string(text.substr(at, end - at))});
      at = end;
      continue;
    }
    if (text[at] == '"' || text[at] == '\'') {
      const char quote = text[at];
      std::string decoded;
      const std::size_t end = QuotedEnd(text, at, decoded);
      tokens.push_back(
          {quote == '"' ? FormulaTokenType::Text : FormulaTokenType::QuotedName, std::move(decoded)});
      // QuotedEnd returns the position of the closing quote itself, so one more byte is skipped.
      at = end + 1;
      continue;
    }
    if (IsNameStart(c)) {
      std::size_t end = next;
      while (end < text.size()) {
        std::size_t after = end;
        if (!IsNamePart(base::DecodeUtf8(text, after))) break;
        end = after;
      }
      tokens.push_back({FormulaTokenType::Name, std::string(text.substr(at, end - at))});
      at = end;
      continue;
    }
    switch (text[at]) {
      case '.':
        tokens.push_back({FormulaTokenType::Dot, "."});
        ++at;
        continue;
      case '(':
        tokens.push_back({FormulaTokenType::Open, "("});
        ++at;
        continue;
      case ')':
        tokens.push_back({FormulaTokenType::Close, ")"});
        ++at;
        continue;
      case ',':
        tokens.push_back({FormulaTokenType::Comma, ","});
        ++at;
        continue;
      default:
        break;
    }
    // The first match wins, so the two-character operators must come before their one-character
    // beginnings; otherwise "<=" would be read as "<" and "=". "-" is listed for negative numbers
    // and for a clearer message about arithmetic.
    static constexpr std::string_view Operators[] = {"<=", ">=", "<>", "&&", "||", "=", "<", ">", "!", "-"};
    bool matched = false;
    for (std::string_view op : Operators)
      if (text.substr(at).starts_with(op)) {
        tokens.push_back({FormulaTokenType::Operator, std::string(op)});
        at += op.size();
        matched = true;
        break;
      }
    if (matched) continue;
    // `next` lies past the whole decoded character, so the message shows it complete even when it
    // takes several bytes.
    throw FormulaError{"'" + std::string(text.substr(at, next - at)) +
                       "' is not supported in workflow expressions: they compare values (= <> < <= > >=) and "
                       "combine conditions with And, Or and Not."};
  }
  // The parser relies on this last token: Peek clamps to it and Take does not move beyond it.
  tokens.push_back({FormulaTokenType::End, {}});
  return tokens;
}

enum class FormulaKind { Number, Text, Boolean, Reference, Not, And, Or, Compare };

// Kind decides which fields count. Leaves have no children, Not has only Left, and And, Or and
// Compare have both.
struct FormulaExpr {
  FormulaKind Kind = FormulaKind::Number;
  double Number = 0;
  std::string Text;  // a text value, a reference's name, or a comparison's operator
  bool Boolean = false;
  bool Input = false;  // a reference into Workflow.Inputs rather than Local
  // Levels in this subtree, 1 for a leaf. JoinFormula keeps it at or below MaxFormulaHeight, which
  // bounds the recursion of type checking, evaluation and destruction.
  int Height = 1;
  std::unique_ptr<FormulaExpr> Left;
  std::unique_ptr<FormulaExpr> Right;
};

using FormulaPtr = std::unique_ptr<FormulaExpr>;

FormulaPtr FormulaLeaf(FormulaKind kind) {
  auto expr = std::make_unique<FormulaExpr>();
  expr->Kind = kind;
  return expr;
}

FormulaPtr JoinFormula(FormulaKind kind, FormulaPtr left, FormulaPtr right, std::string op = {}) {
  auto expr = FormulaLeaf(kind);
  // Read before the children are moved away; `right` is null for Not. A flat chain grows to the
  // left, one level per operator, so 128 plain references joined by Or reach height 128 and one
  // more is refused.
  expr->Height = 1 + std::max(left->Height, right ? right->Height : 0);
  if (expr->Height > MaxFormulaHeight) throw FormulaError{"The expression is nested too deeply."};
  expr->Text = std::move(op);
  expr->Left = std::move(left);
  expr->Right = std::move(right);
  return expr;
}

// or := and (("Or" | "||") and)*; and := unary (("And" | "&&") unary)*;
// unary := ("Not" | "!") unary | compare... Not binds tighter than a comparison, as in Power Fx.
class FormulaParser {
 public:
  explicit FormulaParser(std::vector<FormulaToken> tokens) : tokens_(std::move(tokens)) {}

  FormulaPtr Parse() {
    FormulaPtr root = Or();
    if (Peek().Type != FormulaTokenType::End) throw Unexpected(Peek());
    return root;
  }

 private:
  const FormulaToken& Peek(std::size_t ahead = 0) const {
    // Clamping lets callers look ahead near the end without a length check: they see End again.
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
  }
  const FormulaToken& Take() {
    // The reference stays valid after later calls because tokens_ is not changed after
    // construction; Primary depends on this.
    const FormulaToken& token = Peek();
    if (at_ < tokens_.size() - 1) ++at_;
    return token;
  }
  bool IsOperator(std::string_view op) const {
    return Peek().Type == FormulaTokenType::Operator && Peek().Text == op;
  }
  // Words match by exact case and only as unquoted names, so "and" does not join conditions.
  bool IsWord(std::string_view word) const {
    return Peek().Type == FormulaTokenType::Name && Peek().Text == word;
  }

  // Returns the error instead of throwing it, so a caller can throw it or use just its message.
  static FormulaError Unexpected(const FormulaToken& token) {
    if (token.Type == FormulaTokenType::End) return {"The expression ends where a value is expected."};
    if (token.Type == FormulaTokenType::Operator && token.Text == "-")
      return {"'-' is not supported in workflow expressions: they compare values and do no arithmetic."};
    std::string shown = token.Text;
    if (token.Type == FormulaTokenType::Text) shown = "\"" + token.Text + "\"";
    return {"'" + shown + "' is not expected here."};
  }

  FormulaPtr Or() {
    FormulaPtr left = And();
    while (IsWord("Or") || IsOperator("||")) {
      Take();
      // Joining inside the loop makes the operator left-associative, and calling And() for the
      // right side gives And the tighter binding: a Or b And c groups as a Or (b And c).
      left = JoinFormula(FormulaKind::Or, std::move(left), And());
    }
    return left;
  }

  FormulaPtr And() {
    FormulaPtr left = Compare();
    while (IsWord("And") || IsOperator("&&")) {
      Take();
      left = JoinFormula(FormulaKind::And, std::move(left), Compare());
    }
    return left;
  }

  // Both sides come from Unary, so Not applies before the comparison: Not Local.a = Local.b means
  // (Not Local.a) = Local.b. Comparisons chain from the left, so 1 < 2 = true compares the result
  // of 1 < 2 with true.
  FormulaPtr Compare() {
    FormulaPtr left = Unary();
    for (;;) {
      const FormulaToken& token = Peek();
      // The operators named here end the comparison. "&&" and "||" are left to the callers. In "1
      // - 2" the "-" is left over, and Parse rejects it with the message about arithmetic.
      if (token.Type != FormulaTokenType::Operator || token.Text == "!" || token.Text == "-" ||
          token.Text == "&&" || token.Text == "||")
        return left;
      const std::string op = Take().Text;
      left = JoinFormula(FormulaKind::Compare, std::move(left), Unary(), op);
    }
  }

  FormulaPtr Unary() {
    if (IsWord("Not") || IsOperator("!")) {
      Take();
      // JoinFormula runs only after the operand has been parsed, too late to bound this recursion,
      // so the depth is counted on the way down. Brackets share the counter.
      if (++depth_ > MaxFormulaHeight) throw FormulaError{"The expression is nested too deeply."};
      FormulaPtr operand = Unary();
      --depth_;
      return JoinFormula(FormulaKind::Not, std::move(operand), nullptr);
    }
    return Primary();
  }

  FormulaPtr Primary() {
    const FormulaToken& token = Take();
    switch (token.Type) {
      case FormulaTokenType::Number:
        return NumberLeaf(token.Text);
      case FormulaTokenType::Text: {
        auto leaf = FormulaLeaf(FormulaKind::Text);
        leaf->Text = token.Text;
        return leaf;
      }
      case FormulaTokenType::Open: {
        // Brackets add no node to the tree, so its height would not reveal a long run of "(". This
        // counter is what stops the recursion.
        if (++depth_ > MaxFormulaHeight) throw FormulaError{"The expression is nested too deeply."};
        FormulaPtr inner = Or();
        --depth_;
        if (Peek().Type != FormulaTokenType::Close)
          throw FormulaError{Peek().Type == FormulaTokenType::End ? "A '(' has no matching ')'."
                                                                  : Unexpected(Peek()).Message};
        Take();
        return inner;
      }
      case FormulaTokenType::Operator:
        // A minus counts only directly before a number token, with or without white space: "-5"
        // becomes one leaf, while "-Local.x" is refused as arithmetic.
        if (token.Text == "-" && Peek().Type == FormulaTokenType::Number)
          return NumberLeaf("-" + Take().Text);
        throw Unexpected(token);
      case FormulaTokenType::Name:
        return Named(token.Text);
      default:
        throw Unexpected(token);
    }
  }

  static FormulaPtr NumberLeaf(const std::string& text) {
    const auto value = base::ParseInvariantDouble(text);
    // Infinite results are refused as well, so every number leaf holds a finite value.
    if (!value || !std::isfinite(*value)) throw FormulaError{"The number " + text + " is too large."};
    auto leaf = FormulaLeaf(FormulaKind::Number);
    leaf->Number = *value;
    return leaf;
  }

  FormulaPtr Named(const std::string& word) {
    if (word == "true" || word == "false") {
      auto leaf = FormulaLeaf(FormulaKind::Boolean);
      leaf->Boolean = word == "true";
      return leaf;
    }
    if (word == "Local") return Reference(false, "Local");
    if (word == "Workflow") {
      // Both tokens are checked before either is taken; the two Take calls then consume the dot
      // and "Inputs", leaving Reference at the dot before the input's name.
      if (Peek().Type != FormulaTokenType::Dot || Peek(1).Type != FormulaTokenType::Name ||
          Peek(1).Text != "Inputs")
        throw FormulaError{
            "Under 'Workflow' only the run's inputs can be used, as in Workflow.Inputs.count."};
      Take();
      Take();
      return Reference(true, "Workflow.Inputs");
    }
    // Separates a call such as Sum(1) from an unknown name, so that the message fits the mistake.
    if (Peek().Type == FormulaTokenType::Open)
      throw FormulaError{"'" + word + "' is a function, and workflow expressions have none."};
    throw FormulaError{"'" + word + "' is not a name workflow expressions know: use Local.<name> or " +
                       "Workflow.Inputs.<name>."};
  }

  FormulaPtr Reference(bool input, const std::string& record) {
    // A quoted name is accepted too, which allows spaces, as in Local.'my count'. Words like Or
    // lose their meaning after the dot, so Local.Or is an ordinary reference.
    if (Peek().Type != FormulaTokenType::Dot ||
        (Peek(1).Type != FormulaTokenType::Name && Peek(1).Type != FormulaTokenType::QuotedName))
      throw FormulaError{"'" + record + "' needs a name after it, as in " + record + ".count."};
    Take();
    auto leaf = FormulaLeaf(FormulaKind::Reference);
    leaf->Input = input;
    leaf->Text = Take().Text;
    // Values are flat, so Local.a.b gets its own message here instead of the general one from
    // Parse.
    if (Peek().Type == FormulaTokenType::Dot)
      throw FormulaError{"'" + record + "." + leaf->Text +
                         "' has no fields: a value cannot be taken apart with '.'."};
    return leaf;
  }

  std::vector<FormulaToken> tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

// Throws FormulaError for text that cannot be read, including an empty body, so callers need a
// handler.
FormulaPtr ParseFormula(std::string_view body) {
  return FormulaParser(Tokenise(body)).Parse();
}

std::string_view Called(WorkflowValueType type) {
  switch (type) {
    case WorkflowValueType::Number:
      return "a number";
    case WorkflowValueType::Boolean:
      return "a true or false value";
    default:
      return "text";
  }
}

std::string PathOf(const FormulaExpr& reference) {
  return (reference.Input ? "Workflow.Inputs." : "Local.") + reference.Text;
}

// Expects one of the six comparison operators: whatever is not "=" or "<>" counts as an ordering.
bool IsOrdering(std::string_view op) {
  return op != "=" && op != "<>";
}

// Text stands in for a number or a Boolean, so only a number beside a Boolean cannot be compared.
WorkflowValueType TypeOfFormula(const FormulaExpr& expr, const WorkflowRecordType& record) {
  switch (expr.Kind) {
    case FormulaKind::Number:
      return WorkflowValueType::Number;
    case FormulaKind::Text:
      return WorkflowValueType::Text;
    case FormulaKind::Boolean:
      return WorkflowValueType::Boolean;
    case FormulaKind::Reference: {
      const WorkflowValueType* type = record.Find(expr.Input, expr.Text);
      if (!type)
        throw FormulaError{"'" + PathOf(expr) + "' is not defined in this workflow: add a run input or a " +
                           "Set variable step that writes it."};
      return *type;
    }
    case FormulaKind::Not:
    case FormulaKind::And:
    case FormulaKind::Or: {
      const char* name = expr.Kind == FormulaKind::Not ? "Not" : expr.Kind == FormulaKind::And ? "And" : "Or";
      // Not has a null right child, which is skipped. Text operands pass because they may hold
      // "true" or "false"; whether they do is settled in BooleanOf.
      for (const FormulaExpr* operand : {expr.Left.get(), expr.Right.get()}) {
        if (!operand) continue;
        const WorkflowValueType type = TypeOfFormula(*operand, record);
        if (type == WorkflowValueType::Number)
          throw FormulaError{"'" + std::string(name) + "' needs true or false values, not a number."};
      }
      return WorkflowValueType::Boolean;
    }
    case FormulaKind::Compare: {
      // Both sides are typed before the operator is looked at, so an undefined name is reported on
      // either side. 1 = true is refused, while Local.count > 0 passes with count declared as
      // text.
      const WorkflowValueType left = TypeOfFormula(*expr.Left, record);
      const WorkflowValueType right = TypeOfFormula(*expr.Right, record);
      if (IsOrdering(expr.Text)) {
        if (left == WorkflowValueType::Boolean || right == WorkflowValueType::Boolean)
          throw FormulaError{"'" + expr.Text + "' orders numbers, not true or false values."};
      } else if ((left == WorkflowValueType::Number && right == WorkflowValueType::Boolean) ||
                 (left == WorkflowValueType::Boolean && right == WorkflowValueType::Number)) {
        throw FormulaError{"'" + expr.Text + "' cannot compare " + std::string(Called(left)) + " with " +
                           std::string(Called(right)) + "."};
      }
      return WorkflowValueType::Boolean;
    }
  }
  return WorkflowValueType::Text;
}

// Type tells which of the other fields holds the value; the rest keep their defaults.
struct FormulaValue {
  WorkflowValueType Type = WorkflowValueType::Text;
  double Number = 0;
  std::string Text;
  bool Boolean = false;
};

// Keeps references to both value maps, which must outlive it. Its errors carry no message, because
// EvaluateBool turns them all into false.
class FormulaEvaluator {
 public:
  FormulaEvaluator(const WorkflowValues& locals, const WorkflowValues& inputs)
      : locals_(locals), inputs_(inputs) {}

  FormulaValue Evaluate(const FormulaExpr& expr) const {
    switch (expr.Kind) {
      case FormulaKind::Number:
        return {WorkflowValueType::Number, expr.Number};
      case FormulaKind::Text:
        return {WorkflowValueType::Text, 0, expr.Text};
      case FormulaKind::Boolean:
        return {WorkflowValueType::Boolean, 0, {}, expr.Boolean};
      case FormulaKind::Reference: {
        const WorkflowValues& values = expr.Input ? inputs_ : locals_;
        const auto found = values.find(expr.Text);
        if (found == values.end()) throw FormulaError{};
        // Run values are text whatever type was declared; NumberOf and BooleanOf convert them
        // where an operator needs it.
        return {WorkflowValueType::Text, 0, found->second};
      }
      case FormulaKind::Not:
        return Truth(!BooleanOf(Evaluate(*expr.Left)));
      case FormulaKind::And:
        // The right side is evaluated only if the left does not decide. With Local.a "false" and
        // Local.b "maybe", Local.a And Local.b gives false without converting "maybe"; Or stops
        // likewise at a true left side.
        return Truth(BooleanOf(Evaluate(*expr.Left)) && BooleanOf(Evaluate(*expr.Right)));
      case FormulaKind::Or:
        return Truth(BooleanOf(Evaluate(*expr.Left)) || BooleanOf(Evaluate(*expr.Right)));
      case FormulaKind::Compare:
        return Truth(Compare(expr.Text, Evaluate(*expr.Left), Evaluate(*expr.Right)));
    }
    throw FormulaError{};
  }

 private:
  static FormulaValue Truth(bool value) { return {WorkflowValueType::Boolean, 0, {}, value}; }

  static bool BooleanOf(const FormulaValue& value) {
    if (value.Type == WorkflowValueType::Boolean) return value.Boolean;
    if (value.Type == WorkflowValueType::Text) {
      if (base::EqualsOrdinalIgnoreCase(value.Text, "true")) return true;
      if (base::EqualsOrdinalIgnoreCase(value.Text, "false")) return false;
    }
    // Other text, such as "yes", ends the whole evaluation instead of counting as false. Not
    // Local.x with x "yes" therefore comes out false, since the error leaves the tree without
    // being negated.
    throw FormulaError{};
  }

  static double NumberOf(const FormulaValue& value) {
    if (value.Type == WorkflowValueType::Number) return value.Number;
    if (value.Type == WorkflowValueType::Text) {
      const auto parsed = base::ParseInvariantDouble(value.Text);
      // Text that parses to an infinity or NaN is refused, so the comparisons work on finite
      // numbers.
      if (parsed && std::isfinite(*parsed)) return *parsed;
    }
    throw FormulaError{};
  }

  static bool Compare(std::string_view op, const FormulaValue& left, const FormulaValue& right) {
    if (IsOrdering(op)) {
      const double a = NumberOf(left), b = NumberOf(right);
      if (op == "<") return a < b;
      if (op == "<=") return a <= b;
      if (op == ">") return a > b;
      return a >= b;
    }
    bool equal = false;
    // One number makes the comparison numeric, so the text "5.0" equals 5. Failing that, one
    // Boolean makes both sides Boolean. Two texts are compared exactly, so "5.0" differs from "5"
    // and "Yes" from "yes".
    if (left.Type == WorkflowValueType::Number || right.Type == WorkflowValueType::Number)
      equal = NumberOf(left) == NumberOf(right);
    else if (left.Type == WorkflowValueType::Boolean || right.Type == WorkflowValueType::Boolean)
      equal = BooleanOf(left) == BooleanOf(right);
    else
      equal = left.Text == right.Text;
    // Reached only when the conversions worked: for the text "abc", both = 0 and <> 0 throw above
    // and make the expression false.
    return op == "=" ? equal : !equal;
  }

  const WorkflowValues& locals_;
  const WorkflowValues& inputs_;
};

}  // namespace

std::optional<std::string> WorkflowFormula::Check(std::string_view body, const WorkflowRecordType& record) {
  try {
    const FormulaPtr root = ParseFormula(body);
    // Called for its errors only. The resulting type is dropped, so a body that is just a number,
    // such as 5, passes the check.
    TypeOfFormula(*root, record);
    return std::nullopt;
  } catch (const FormulaError& error) {
    return error.Message;
  }
}

bool WorkflowFormula::EvaluateBool(std::string_view body, const WorkflowValues& locals,
                                   const WorkflowValues& inputs) {
  try {
    const FormulaPtr root = ParseFormula(body);
    // Checked first against what the run holds, all text, so a name the run lacks fails even in a
    // branch that would not be evaluated.
    WorkflowRecordType record;
    for (const auto& [name, value] : locals) record.Add(false, name, WorkflowValueType::Text);
    for (const auto& [name, value] : inputs) record.Add(true, name, WorkflowValueType::Text);
    TypeOfFormula(*root, record);
    const FormulaValue result = FormulaEvaluator(locals, inputs).Evaluate(*root);
    // Only a Boolean result can be true; an expression that yields a number or text as a whole
    // gives false.
    return result.Type == WorkflowValueType::Boolean && result.Boolean;
  } catch (const FormulaError&) {
    return false;
  }
}

}  // namespace modules::chat
