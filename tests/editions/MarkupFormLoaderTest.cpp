/*
 * Checks form markup loading on two levels. PageFor builds a LiveFormPage over a fixture with the
 * edition's form loader, reads the text and applies it, so the first test sees what a page shows
 * or keeps as its last error. The second test drives a MarkupFormLoader directly, taking markup
 * from Deserialize through Load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/JsonException.h"
#include "editions/EditionExtensions.h"
#include "editions/MarkupFormLoader.h"
#include "host/home/FormMarkupException.h"
#include "host/home/LiveFormPage.h"
#include "tirsane/layout/Grid.h"

namespace editions {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(QX_MARKUP_FIXTURES) + "/" + name;
}

std::shared_ptr<host::LiveFormPage> PageFor(const std::string& name) {
  auto page = std::make_shared<host::LiveFormPage>(Fixture(name), EditionExtensions::Create().FormLoader);
  auto text = page->ReadFile();
  EXPECT_TRUE(text) << name;
  // An unreadable fixture is recorded as a failure above, yet the page is still returned,
  // unapplied, so an empty optional is never dereferenced.
  if (text) page->Apply(*text);
  return page;
}

TEST(MarkupFormLoaderTest, HomePagesShowTheFormOrTheLoadersSentence) {
  auto order = PageFor("order-entry.form.json");
  EXPECT_FALSE(order->LastError()) << order->LastError().value_or("");
  EXPECT_NE(dynamic_cast<tirsane::Grid*>(order->Content().get()), nullptr);

  auto unknown = PageFor("unknown-type.form.json");
  EXPECT_EQ(unknown->LastError(), "these control types are not registered: ShipmentMap, RecordHeader.");

  auto badFont = PageFor("bad-font-size.form.json");
  ASSERT_TRUE(badFont->LastError());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the wording after it open.
  EXPECT_EQ(badFont->LastError()->rfind("TextBlock 'title'.FontSize: ", 0), 0u) << *badFont->LastError();
}

TEST(MarkupFormLoaderTest, MarkupFailuresReachTheHostWithTheirSentence) {
  MarkupFormLoader loader;
  EXPECT_TRUE(loader.IsKnownType("stackpanel"));
  EXPECT_TRUE(loader.IsKnownType("Form"));
  EXPECT_FALSE(loader.IsKnownType("RecordHeader"));
  EXPECT_THROW(loader.Deserialize("null"), base::JsonException);
  // Deserialize accepts both children; the limit of one is enforced only when Load builds the
  // form.
  auto document =
      loader.Deserialize(R"({"root": {"type": "Form", "children": [{"type": "Label"}, {"type": "Label"}]}})");
  ASSERT_TRUE(document->Root());
  EXPECT_EQ(document->Root()->Children().size(), 2u);
  try {
    loader.Load(*document);
    FAIL();
  } catch (const host::FormMarkupException& e) {
    EXPECT_EQ(e.Message(), "Form: A Form holds one content element; a second child has nowhere to go.");
  }
  auto sourced =
      loader.Deserialize(R"({"root": {"type": "Label", "properties": {"Source": "a.anim.json"}}})");
  // Property names match in any letter case: a value written as "Source" is read as "source", and
  // setting "SOURCE" replaces it.
  EXPECT_EQ(sourced->Root()->StringProperty("source"), "a.anim.json");
  sourced->Root()->SetStringProperty("SOURCE", "/forms/a.anim.json");
  EXPECT_EQ(sourced->Root()->StringProperty("Source"), "/forms/a.anim.json");
}

}  // namespace
}  // namespace editions
