/*
 * Covers what may be saved or deleted on a booking and how its records compute their members.
 * ContainersRefusal and DeleteRefusal return a sentence, or no value when nothing stands in the
 * way, and the tables include inputs that break several rules so that the order of checks is
 * fixed. Normalise and the record members are tested directly on single values.
 */
#include "modules/haulvane/contracts/bookings/BookingRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"

namespace modules::haulvane {
namespace {

using Lines = std::vector<BookingRules::ContainerLine>;

TEST(BookingRules, ContainerLinesNeedASizeAndANumberOfTheRightShape) {
  const std::string noSize = "Each container line needs a size.";
  const std::string badNumber = "A container number is four letters and seven digits (ISO 6346).";
  struct Case {
    const char* name;
    Lines lines;
    std::optional<std::string> refusal;
  };
  // A missing or blank number passes, since it can be advised later. Blanks and letter case do not
  // count, so "abcu 123456 7" passes just as ABCU1234567 would. Only the shape is tested: a wrong
  // check digit goes through. Digits outside ASCII are refused. Sizes are checked on all lines
  // first, so BAD on line one still yields noSize when line two has no size.
  const Case cases[] = {
      {"no lines", {}, std::nullopt},
      {"number to advise", {{"40HC", ""}}, std::nullopt},
      {"number of blanks", {{"40HC", " \t "}}, std::nullopt},
      {"no number", {{"40HC", std::nullopt}}, std::nullopt},
      {"number with a blank", {{"40HC", "ABCU 1234567"}}, std::nullopt},
      {"lower case with blanks inside", {{"40HC", "abcu 123456 7"}}, std::nullopt},
      {"wrong check digit still passes", {{"40HC", "ABCU1234560"}}, std::nullopt},
      {"three letters, eight digits", {{"40HC", "ABC12345678"}}, badNumber},
      {"a letter among the digits", {{"40HC", "ABCU12X4567"}}, badNumber},
      {"too long", {{"40HC", "ABCU12345678"}}, badNumber},
      {"other digits", {{"40HC", "ABCU\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5\xD9\xA6\xD9\xA7"}}, badNumber},
      {"a bad number after a sound one", {{"20GP", "MSKU7654321"}, {"40HC", "X"}}, badNumber},
      {"blank size", {{" ", "ABCU1234567"}}, noSize},
      {"size before number on any line", {{"40HC", "BAD"}, {"", "ABCU1234567"}}, noSize},
      {"no size", {{std::nullopt, ""}}, noSize},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BookingRules::ContainersRefusal(base::wire::MakeList(c.lines)), c.refusal) << c.name;
  EXPECT_EQ(test::NullArgumentName([] { BookingRules::ContainersRefusal(nullptr); }), "lines");
}

TEST(BookingRules, DeleteRefusalLooksAtOrdersThenTheQuoteThenInvoices) {
  // The cases below keep pointers to these three bookings, so they have to outlive the table.
  const Booking fromQuote{.Ref = "B-1", .FromQuoteRef = "Q-7"};
  // An empty quote reference is still a present one, unlike the absent one in the next booking.
  const Booking fromEmptyQuote{.Ref = "B-2", .FromQuoteRef = ""};
  const Booking direct{.Ref = "B-3"};
  struct Case {
    const char* name;
    const Booking* booking;
    bool invoiced;
    int openOrders;
    std::optional<std::string> refusal;
  };
  // The first row meets all three obstacles and the orders win; with no open orders the quote wins
  // over the invoices. The quote rule asks whether a reference is present, not whether it has
  // text, hence "Raised from ." for the empty one. Open orders refuse above zero, so -1 passes.
  const Case cases[] = {
      {"open orders first", &fromQuote, true, 2,
       "Its orders are open. A booking with orders cannot be deleted."},
      {"from a quote, invoiced", &fromQuote, true, 0, "Raised from Q-7. Delete would strand its quote."},
      {"from a quote", &fromQuote, false, 0, "Raised from Q-7. Delete would strand its quote."},
      {"from an empty quote reference", &fromEmptyQuote, false, 0,
       "Raised from . Delete would strand its quote."},
      {"invoiced", &direct, true, 0,
       "Its charges are invoiced. A booking with invoiced charges cannot be deleted."},
      {"neither", &direct, false, 0, std::nullopt},
      {"negative open orders", &direct, false, -1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BookingRules::DeleteRefusal(c.booking, c.invoiced, c.openOrders), c.refusal) << c.name;
  EXPECT_EQ(test::NullArgumentName([] { BookingRules::DeleteRefusal(nullptr, false, 0); }), "booking");
}

TEST(BookingRules, NormaliseDropsEveryWhiteSpaceAndUpperCases) {
  EXPECT_EQ(BookingRules::Normalise(std::nullopt), "");
  EXPECT_EQ(BookingRules::Normalise("ab cd\t12"), "ABCD12");
  // The literal is split because a hex escape takes in every hex digit after it, and the 1 would
  // become part of \xA0. The no-break space and the em space are both dropped.
  EXPECT_EQ(BookingRules::Normalise("abcu\xC2\xA0"
                                    "1234567\xE2\x80\x83"),
            "ABCU1234567");
  // Upper-casing reaches beyond ASCII: the accented letter C3 A9 becomes C3 89.
  EXPECT_EQ(BookingRules::Normalise("\xC3\xA9t\xC3\xA9"), "\xC3\x89T\xC3\x89");
}

TEST(BookingRecords, ComputedMembers) {
  // LineId wins whenever it is present, even when empty. Without it the id is built from the
  // booking reference and the sequence, as in "B-9:3", and a null reference leaves that side
  // blank.
  EXPECT_EQ((BookingContainer{.BookingRef = "B-9", .Seq = 3, .LineId = "L-4"}.Id()), "L-4");
  EXPECT_EQ((BookingContainer{.BookingRef = "B-9", .Seq = 3, .LineId = ""}.Id()), "");
  EXPECT_EQ((BookingContainer{.BookingRef = "B-9", .Seq = 3}.Id()), "B-9:3");
  EXPECT_EQ((BookingContainer{.BookingRef = std::nullopt, .Seq = -2}.Id()), ":-2");
  EXPECT_FALSE(BookingContainer{.Number = std::nullopt}.Numbered());
  EXPECT_FALSE(BookingContainer{.Number = ""}.Numbered());
  EXPECT_TRUE(BookingContainer{.Number = "X"}.Numbered());
  // A booking without parties gives an empty list, so callers can loop over it without a null
  // test.
  EXPECT_TRUE(Booking{}.PartyList()->empty());
  const auto none = base::wire::MakeList(std::vector<std::optional<RecordParty>>{});
  EXPECT_EQ(Booking{.Parties = none}.PartyList(), none);
  // Stored follows the booking alone; a refusal beside it changes nothing.
  EXPECT_TRUE((BookingSaved{.Booking = Booking{}, .Refusal = "No."}.Stored()));
  EXPECT_FALSE(BookingSaved{}.Stored());
}

}  // namespace
}  // namespace modules::haulvane
