#include "base/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "base/Exceptions.h"

namespace base {
namespace {

TEST(Guid, NewIdentifiersAreRandomVersionFourInEveryTextForm) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const Guid id = Guid::NewGuid();
    const std::string n = id.ToString("N");
    ASSERT_EQ(n.size(), 32u);
    EXPECT_EQ(n.find_first_not_of("0123456789abcdef"), std::string::npos) << n;
    EXPECT_EQ(n[12], '4');
    EXPECT_TRUE(seen.insert(n).second);
    EXPECT_EQ(Guid::TryParse(n), id);
    EXPECT_EQ(Guid::TryParse(id.ToString()), id);
  }
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, ParsesTheFourFormsInEitherCase) {
  const Guid id = *Guid::TryParse("0123456789abcdef0123456789ABCDEF");
  EXPECT_EQ(id.ToString(), "01234567-89ab-cdef-0123-456789abcdef");
  EXPECT_EQ(id.ToString("B"), "{01234567-89ab-cdef-0123-456789abcdef}");
  EXPECT_EQ(id.ToString("P"), "(01234567-89ab-cdef-0123-456789abcdef)");
  for (const char* form : {"D", "B", "P", "N"}) EXPECT_EQ(Guid::TryParse(id.ToString(form)), id) << form;
  const char* refused[] = {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdeg",
                           "01234567-89ab-cdef-0123_456789abcdef", "{01234567-89ab-cdef-0123-456789abcdef)"};
  for (const char* text : refused) EXPECT_EQ(Guid::TryParse(text), std::nullopt) << text;
  EXPECT_THROW(id.ToString("X"), FormatException);
}

}  // namespace
}  // namespace base
