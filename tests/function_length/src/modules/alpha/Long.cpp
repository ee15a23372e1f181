// A fixture for the function-length check: one function over the limit, and the forms that must not
// open or close a function by mistake.
#if defined(FIXTURE)
#include <string>
#endif

namespace alpha {
namespace {

// Braces inside literals and comments open nothing: { { {
const char* const Document = R"({ "rows": [{ "label": "}" }] })";
// A closing brace held in a character literal: a brace counter that reads it as code would close
// the namespace too early.
const char Brace = '}';
// The double quote sits inside a prefixed character literal. Taken for the start of a string, it
// would hide the code after it.
const char32_t Quote = U'"';
// The apostrophe here separates digits and opens no literal.
const int Thousand = 1'000;

struct Counter {
  // Braces that initialise a member, not a body.
  int value{0};
  // Stops counting at 10: from 9 it goes to 10, and a further call changes nothing.
  void Bump() {
    if (value < 10) {
      ++value;
    }
  }
};

}  // namespace

class Runner {
 public:
  // The braces in the initialiser list, one pair holding a whole lambda body, come before the
  // constructor's real body. That body raises the member, not the parameter, so Runner(4) holds 5.
  explicit Runner(int start) : start_(start), label_{"run"}, make_{[] { return 1; }} { ++start_; }

 private:
  int start_;
  std::string label_;
  // A plain function pointer, which the lambda above converts to only because it captures nothing.
  int (*make_)();
};

// 151 lines from its opening brace to its closing one.
int Long(int total) {
  // One statement a line keeps the stated length: 147 additions, the Brace line, the return and
  // the two brace lines make 151. Adding or removing a line changes that count.
  total += 0;
  total += 1;
  total += 2;
  total += 3;
  total += 4;
  total += 5;
  total += 6;
  total += 7;
  total += 8;
  total += 9;
  total += 10;
  total += 11;
  total += 12;
  total += 13;
  total += 14;
  total += 15;
  total += 16;
  total += 17;
  total += 18;
  total += 19;
  total += 20;
  total += 21;
  total += 22;
  total += 23;
  total += 24;
  total += 25;
  total += 26;
  total += 27;
  total += 28;
  total += 29;
  total += 30;
  total += 31;
  total += 32;
  total += 33;
  total += 34;
  total += 35;
  total += 36;
  total += 37;
  total += 38;
  total += 39;
  total += 40;
  total += 41;
  total += 42;
  total += 43;
  total += 44;
  total += 45;
  total += 46;
  total += 47;
  total += 48;
  total += 49;
  total += 50;
  total += 51;
  total += 52;
  total += 53;
  total += 54;
  total += 55;
  total += 56;
  total += 57;
  total += 58;
  total += 59;
  total += 60;
  total += 61;
  total += 62;
  total += 63;
  total += 64;
  total += 65;
  total += 66;
  total += 67;
  total += 68;
  total += 69;
  total += 70;
  total += 71;
  total += 72;
  total += 73;
  total += 74;
  total += 75;
  total += 76;
  total += 77;
  total += 78;
  total += 79;
  total += 80;
  total += 81;
  total += 82;
  total += 83;
  total += 84;
  total += 85;
  total += 86;
  total += 87;
  total += 88;
  total += 89;
  total += 90;
  total += 91;
  total += 92;
  total += 93;
  total += 94;
  total += 95;
  total += 96;
  total += 97;
  total += 98;
  total += 99;
  total += 100;
  total += 101;
  total += 102;
  total += 103;
  total += 104;
  total += 105;
  total += 106;
  total += 107;
  total += 108;
  total += 109;
  total += 110;
  total += 111;
  total += 112;
  total += 113;
  total += 114;
  total += 115;
  total += 116;
  total += 117;
  total += 118;
  total += 119;
  total += 120;
  total += 121;
  total += 122;
  total += 123;
  total += 124;
  total += 125;
  total += 126;
  total += 127;
  total += 128;
  total += 129;
  total += 130;
  total += 131;
  total += 132;
  total += 133;
  total += 134;
  total += 135;
  total += 136;
  total += 137;
  total += 138;
  total += 139;
  total += 140;
  total += 141;
  total += 142;
  total += 143;
  total += 144;
  total += 145;
  total += 146;
  // The character is promoted to int. With ASCII's 125 for it, Long(0) gives 10731 + 125 = 10856.
  total += Brace;
  return total;
}

// Follows the long function directly, so a missed closing brace above would run the two together.
int Short(int total) {
  return total + 1;
}

}  // namespace alpha
