/*
 * Checks how the operations contracts, from containers and trips to yards and the daily snapshot,
 * are read from JSON and written back. A table runs short documents through Reread and compares
 * the full text, while ReadFailure turns a refused document into its message so that a test can
 * match how it begins. The later tests look closer at computed values, at yard counts keyed by
 * block name, and at appointment slots, which are a keyed collection in memory but an array on the
 * wire. All of them share one context and the expected text of a bare appointment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/Decimal.h"
#include "base/JsonException.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/drivers/DriverDraft.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/drivers/DriverSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"
#include "modules/haulvane/contracts/yards/YardRow.h"

// Containers, trips, appointments, drivers, equipment, yards and the Today snapshot as the haulage wire
// carries them.
namespace modules::haulvane {
namespace {

// Reread, ReadFailure and the tests below all take the context from here, so reads and writes run
// under the same rules.
const base::wire::Context& OperationsJson() {
  return HaulvaneRelayJson::Default();
}

// Read, then written again.
template <class R>
std::string Reread(const std::string& json) {
  // Passing through R drops whatever R does not store, which is how the table shows that computed
  // members are worked out afresh. The signature also fits the function pointer of the table.
  return OperationsJson().Serialize(OperationsJson().Deserialize<R>(json));
}

// The message of the read's failure, or "(read)".
template <class R>
std::string ReadFailure(const std::string& json) {
  // Only JsonException is caught. Another exception type passes through and fails the test instead
  // of being taken for a message.
  try {
    // The value is thrown away; what counts is whether the read throws.
    OperationsJson().Deserialize<R>(json);
  } catch (const base::JsonException& e) {
    return e.Message();
  }
  // A read that wrongly succeeds gives this text, which matches none of the expected messages and
  // shows up in the failure output.
  return "(read)";
}

// What an appointment with only its ref set must look like when written. The end is computed from
// the window: 00:00:00 gives 02:00:00, two hours later. The note is made from kind 0 and status 0.
// The table and the slot tests share this text.
constexpr const char* kAppointmentOfRefOnly =
    R"({"ref":"A","terminalId":null,"date":"0001-01-01","window":"00:00:00","containerNum":null,"kind":0,)"
    R"("status":0,"changedAt":null,"end":"02:00:00","note":"Import pickup \u00B7 requested"})";

// Defaults are not always zero or null: a container without a status is written with 1 and an
// equipment unit with 3. A text member that is missing can become "" while an explicit null stays
// null, as mbl and lastKnown show.
TEST(HaulvaneOperationsWire, MissingMembersTakeTheirDefaultsAndAreWrittenInFull) {
  struct Case {
    const char* type;
    std::string (*rewrite)(const std::string&);
    const char* input;
    const char* written;
  };
  // Several rows carry a false computed member that must not survive, such as "stored":true
  // without a record. Others can be traced: yard blocks of 20 and 12 give 32 positions. Three
  // tiles with unit "", unit null and null give 3 positions but 1 occupied, since an empty unit
  // still fills its tile. A trip from 07:05 to 15:30 shows both times as its window. It has no
  // driver either, yet needsDriver is false because its status is 1. The amount 75.50 keeps its
  // last zero.
  const Case cases[] = {
      {"Container", &Reread<Container>, R"({"num":"MSKU1234567","size":"40HC"})",
       R"({"num":"MSKU1234567","size":"40HC","steamshipLineOrganizationId":"","mbl":"","customerOrganizationId":"",)"
       R"("terminalId":"","lastFreeDay":null,"perDiem":0,"chassis":"","genset":"","status":1,"changedAt":null,)"
       R"("priorStatus":null,"outGatedOn":null,"returnBy":null})"},
      {"Container on the vessel", &Reread<Container>, R"({"status":0,"mbl":null,"perDiem":75.50})",
       R"({"num":null,"size":null,"steamshipLineOrganizationId":"","mbl":null,"customerOrganizationId":"",)"
       R"("terminalId":"","lastFreeDay":null,"perDiem":75.50,"chassis":"","genset":"","status":0,"changedAt":null,)"
       R"("priorStatus":null,"outGatedOn":null,"returnBy":null})"},
      {"ContainerSaved", &Reread<ContainerSaved>, R"({"stored":true})",
       R"({"container":null,"refusal":null,"stored":false})"},
      {"HaulvaneDriver", &Reread<HaulvaneDriver>, R"({"organizationId":"D1"})",
       R"({"organizationId":"D1","first":"","last":"","cdl":"","twic":"","endorsements":"","domicileLocode":"",)"
       R"("tripsPerDay":null,"subcontracted":false,"settlement":"","insurer":"","insuranceExpiry":null,)"
       R"("contactId":"","changedAt":null,"tradingName":"","offDutyOn":null})"},
      {"DriverDraft", &Reread<DriverDraft>, "{}",
       R"({"organizationId":null,"newOrganizationName":null,"first":"","last":"","tradingName":"","cdl":"",)"
       R"("twic":"","endorsements":"","domicileLocode":"","tripsPerDay":"","subcontracted":false,"settlement":"",)"
       R"("insurer":"","insuranceExpiry":null,"contactId":"","isNew":true})"},
      {"DriverSaved", &Reread<DriverSaved>, R"({"refusal":"No.","stored":true})",
       R"({"driver":null,"refusal":"No.","createdOrganizationId":null,"stored":false})"},
      {"EquipmentUnit", &Reread<EquipmentUnit>, R"({"num":"CH-1","kind":"Chassis","pool":"DCLI"})",
       R"({"num":"CH-1","kind":"Chassis","pool":"DCLI","status":3,"onHireSince":null,"rate":0,)"
       R"("lastInspection":null,"lastKnown":"","inShopSince":null,"changedAt":null,"returnBy":null,)"
       R"("onHire":false})"},
      {"EquipmentUnit with a null place", &Reread<EquipmentUnit>,
       R"({"lastKnown":null,"status":2,"onHire":true})",
       R"({"num":null,"kind":null,"pool":null,"status":2,"onHireSince":null,"rate":0,"lastInspection":null,)"
       R"("lastKnown":null,"inShopSince":null,"changedAt":null,"returnBy":null,"onHire":false})"},
      {"EquipmentSaved", &Reread<EquipmentSaved>, "{}", R"({"unit":null,"refusal":null,"stored":false})"},
      {"EquipmentRow", &Reread<EquipmentRow>, R"({"underContainers":[]})",
       R"({"unit":null,"days":null,"underContainers":[]})"},
      {"Trip", &Reread<Trip>,
       R"({"ref":"T1","orderRef":"O1","seq":1,"type":2,"from":{"kind":3,"id":"Y-1"},"to":{"kind":0,"id":"TRM"}})",
       R"({"ref":"T1","orderRef":"O1","seq":1,"type":2,"from":{"kind":3,"id":"Y-1"},"to":{"kind":0,"id":"TRM"},)"
       R"("date":null,"start":null,"end":null,"driverId":null,"status":0,"needsDriver":true,)"
       R"("window":"\u2014"})"},
      {"Trip that says what it computes", &Reread<Trip>,
       R"({"start":"07:05","end":"15:30","needsDriver":false,"window":"\u2014","status":1})",
       R"({"ref":null,"orderRef":null,"seq":0,"type":0,"from":null,"to":null,"date":null,"start":"07:05:00",)"
       R"("end":"15:30:00","driverId":null,"status":1,"needsDriver":false,"window":"07:05\u201315:30"})"},
      {"TripDraft", &Reread<TripDraft>, R"({"type":null})",
       R"({"type":null,"from":null,"to":null,"date":null,"start":null,"end":null,"driverId":null})"},
      {"TripRow", &Reread<TripRow>, R"({"to":"Dock 4","route":"x"})",
       R"({"trip":null,"from":null,"to":"Dock 4","driver":null,"route":" \u2192 Dock 4"})"},
      {"Appointment", &Reread<Appointment>, R"({"ref":"A","end":"09:00:00","note":"x"})",
       kAppointmentOfRefOnly},
      {"AppointmentConfirmed", &Reread<AppointmentConfirmed>, R"({"refusal":"No.","appointment":null})",
       R"({"appointment":null,"container":null,"trip":null,"refusal":"No."})"},
      {"AppointmentBoard", &Reread<AppointmentBoard>, R"({"slots":[],"columns":["01:00:00"]})",
       R"({"date":"0001-01-01","terminals":null,"slots":[],"needs":null,"missed":null,"terminalWindows":null,)"
       R"("columns":[]})"},
      {"OperationsSnapshot", &Reread<OperationsSnapshot>, R"({"today":"2026-12-18","unbilledScale":9})",
       R"({"today":"2026-12-18","containerNumbersMissing":null,"unratedChargeLines":null,"unbilledOnQuotes":null,)"
       R"("unbilledOnBookings":null,"unbilledOnOrders":null,"ordersOnBoard":null,"tripsWithoutDriver":null,)"
       R"("needingDriver":null,"atOrPastLastFreeDay":null,"held":null,"chassisOffHireDue":null,)"
       R"("unbilledScale":0})"},
      {"Yard", &Reread<Yard>,
       R"({"id":"Y1","blocks":[{"block":0,"positions":20},{"block":1,"positions":12}]})",
       R"({"id":"Y1","name":null,"placeLocode":null,"blocks":[{"block":0,"positions":20},{"block":1,"positions":12}],)"
       R"("changedAt":null,"positions":32})"},
      {"YardPosition", &Reread<YardPosition>,
       R"({"yardId":"Y1","position":"A-03","unitNum":"MSKU1","kind":1,"gatedInAt":"2026-12-18T08:00:00Z","id":"x"})",
       R"({"yardId":"Y1","position":"A-03","unitNum":"MSKU1","kind":1,"gatedInAt":"2026-12-18T08:00:00+00:00",)"
       R"("id":"Y1:A-03"})"},
      {"YardBoard without a yard", &Reread<YardBoard>,
       R"({"blocks":[{"block":1,"tiles":[{"unit":""},{"unit":null},null]}]})",
       R"({"yards":null,"yard":null,"blocks":[{"block":1,"tiles":[{"position":null,"unit":"","detail":null,"dot":0,)"
       R"("gatedInAt":null,"daysInPosition":null,"open":false},{"position":null,"unit":null,"detail":null,"dot":0,)"
       R"("gatedInAt":null,"daysInPosition":null,"open":true},null],"occupied":1,)"
       R"("summary":"3 positions \u00B7 1 occupied \u00B7 storage accruing"}],"occupied":1,"header":""})"},
  };
  // The type text names the row in a failure, and the loop carries on with the rows after it.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

TEST(HaulvaneOperationsWire, ComputedMembersFollowTheStoredOnes) {
  // "held" of a board trip is read; the snapshot's scale is the largest amount, none counting as 0.
  const auto snapshot = OperationsJson().Deserialize<OperationsSnapshot>(
      R"({"today":"2026-12-18","unbilledOnQuotes":120.50,"unbilledOnOrders":300,)"
      R"("needingDriver":[{"orderRef":"O1","held":true}]})");
  // Two steps are needed because the list can be null and so can each entry in it.
  EXPECT_TRUE((*snapshot.NeedingDriver)[0]->Held);
  // Compared as written text, so the form of the number is checked as well as its size.
  EXPECT_EQ(OperationsJson().Serialize(snapshot.UnbilledScale()), "300");
  // Takes bare members without braces, adds them after the date, and returns the scale as text.
  const auto scale = [](const char* json) {
    return OperationsJson().Serialize(
        OperationsJson()
            .Deserialize<OperationsSnapshot>(std::string(R"({"today":"2026-12-18",)") + json + "}")
            .UnbilledScale());
  };
  // The two amounts left out count as 0, which is larger than -10, so the scale does not go below
  // zero.
  EXPECT_EQ(scale(R"("unbilledOnQuotes":-10)"), "0");
  // 5.0 and 5.00 are equal but are written differently. The first one stays, so a later amount
  // replaces it only when it is strictly larger.
  EXPECT_EQ(scale(R"("unbilledOnQuotes":5.0,"unbilledOnBookings":5.00)"), "5.0");
  EXPECT_EQ(scale(R"("unbilledOnBookings":-1,"unbilledOnOrders":-2)"), "0");
  // A draft's "tripsPerDay" is the text typed; a driver's is a number.
  EXPECT_NE(OperationsJson().Serialize(DriverDraft{.TripsPerDay = "4"}).find(R"("tripsPerDay":"4")"),
            std::string::npos);
  // The comma in the searched text matters: it rules out a longer number such as 40, and a quoted
  // "4" would not match either.
  EXPECT_NE(OperationsJson().Serialize(HaulvaneDriver{.TripsPerDay = 4}).find(R"("tripsPerDay":4,)"),
            std::string::npos);
  // rfind with position 0 tests only the start of the message, and the result 0 means that it
  // begins with this text.
  EXPECT_EQ(ReadFailure<DriverDraft>(R"({"tripsPerDay":4})").rfind("The JSON value of kind Number", 0), 0u);
  // The driver row's names are written from the row, whatever the document said.
  EXPECT_EQ(
      Reread<DriverRow>(
          R"({"driver":{"organizationId":"D1","first":"Ana"},"organization":{"name":"","tradingName":null},)"
          R"("minutesLeft":90,"registeredName":"x","name":"y"})"),
      R"({"driver":{"organizationId":"D1","first":"Ana","last":"","cdl":"","twic":"","endorsements":"",)"
      R"("domicileLocode":"","tripsPerDay":null,"subcontracted":false,"settlement":"","insurer":"",)"
      R"("insuranceExpiry":null,"contactId":"","changedAt":null,"tradingName":"","offDutyOn":null},)"
      R"("organization":{"id":null,"name":"","status":0,"address":null,"roles":null,"tradingName":null,)"
      R"("taxId":null,"phone":null,"isVendor":false},"domicile":null,"trips":null,"minutesLeft":90,)"
      R"("contact":null,"insuranceLapsed":false,"offToday":false,"registeredName":"","name":""})");
  // The first ten characters are exactly {"type":3, so this checks both that the type comes first
  // and that RailHaulvane is number 3.
  EXPECT_EQ(OperationsJson().Serialize(TripDraft{.Type = TripType::RailHaulvane}).substr(0, 10),
            R"({"type":3,)");
  // Gives status 1 its name; it is the status with which the trip in the table needs no driver.
  EXPECT_EQ(OperationsJson().Deserialize<Trip>(R"({"status":1})").Status, TripStatus::Completed);
}

TEST(HaulvaneOperationsWire, YardOccupancyTravelsByBlockName) {
  // Blocks with no units are left out of the map instead of being listed with 0.
  const YardRow row{
      .OccupiedBy = base::wire::MakeEnumMap<YardBlock, std::int32_t>({{YardBlock::A, 3}, {YardBlock::C, 2}})};
  const std::string written = OperationsJson().Serialize(row);
  // Occupied is the sum of the counts, 3 + 2 = 5, and does not depend on positions, which is 0
  // here. The closing brace in the searched text also pins occupied as the last member.
  EXPECT_NE(written.find(R"("occupiedBy":{"A":3,"C":2},"positions":0,"occupied":5})"), std::string::npos)
      << written;
  // A key may be a name in either case, a name with spaces around it, or a number. "3" is block D,
  // counting from A as 0, and 7 is kept although no block has that number.
  const auto read = OperationsJson().Deserialize<YardRow>(R"({"occupiedBy":{"a":1," B ":2,"3":4,"7":5}})");
  // ElementsAre also checks the order, which here is both the order of the document and that of
  // the block numbers.
  EXPECT_THAT(
      *read.OccupiedBy,
      testing::ElementsAre(testing::Pair(YardBlock::A, 1), testing::Pair(YardBlock::B, 2),
                           testing::Pair(YardBlock::D, 4), testing::Pair(static_cast<YardBlock>(7), 5)));
  // Writing puts the keys in standard form: "a", " B " and "3" become A, B and D, while the number
  // without a name stays "7".
  EXPECT_NE(OperationsJson().Serialize(read).find(R"({"A":1,"B":2,"D":4,"7":5})"), std::string::npos);
  // An unknown name is refused although an unknown number is accepted, since a name without a
  // block has no value to store.
  EXPECT_EQ(ReadFailure<YardRow>(R"({"occupiedBy":{"E":1}})").rfind("The JSON property name 'E'", 0), 0u);
}

// The board's slots: an array of {"terminalId", "window", "appointment"}, in and out.
TEST(HaulvaneOperationsWire, SlotsTravelAsAnArrayOfSlotObjects) {
  // A slot key writes its window with seven decimals of a second, while the appointment inside
  // uses the short form. The two windows also differ, 07:00 against 00:00, so a slot is placed by
  // its key and not by its appointment's own window.
  const std::string slot = std::string(R"({"terminalId":"T1","window":"07:00:00.0000000","appointment":)") +
                           kAppointmentOfRefOnly + "}";
  AppointmentBoard board;
  board.Slots =
      AppointmentSlots::Make({{SlotKey{std::string("T1"), base::TimeOnly(7, 0)}, Appointment{.Ref = "A"}}});
  // The only slot is at 07:00, yet columns stays empty, so columns are not gathered from the
  // slots.
  EXPECT_EQ(OperationsJson().Serialize(board),
            R"({"date":"0001-01-01","terminals":null,"slots":[)" + slot +
                R"(],"needs":null,"missed":null,"terminalWindows":null,"columns":[]})");
  // Puts the slots text into a board with nothing else, so the other members take their defaults.
  const auto slotsOf = [](const std::string& slots) {
    return OperationsJson().Deserialize<AppointmentBoard>(R"({"slots":)" + slots + "}").Slots;
  };
  const AppointmentSlots read = slotsOf("[" + slot + "]");
  // Stops the test before the first item is used, since indexing an empty collection would be
  // undefined.
  ASSERT_EQ(read.Size(), 1u);
  // The extra parentheses are required: the preprocessor would otherwise take the comma inside the
  // braces as the start of another macro argument.
  EXPECT_EQ(read.Items()[0].first, (SlotKey{std::string("T1"), base::TimeOnly(7, 0)}));
  EXPECT_EQ(read.Items()[0].second, Appointment{.Ref = "A"});
  // The window in any time-of-day form, members in any order, others skipped with their contents.
  for (const char* window : {"07:00", "07:00:00", "7:00"}) {
    // The appointment arrives before its key, so the reader has to gather all three members before
    // it can store the slot.
    const AppointmentSlots again =
        slotsOf(std::string(R"([{"extra":{"a":[{"b":1}]},"appointment":{"ref":"B"},)") + R"("window":")" +
                window + R"(","terminalId":"T1"}])");
    ASSERT_EQ(again.Size(), 1u) << window;
    // All three spellings must lead to the same key, so the lookup uses the parsed time.
    EXPECT_NE(again.Find("T1", base::TimeOnly(7, 0)), nullptr) << window;
  }
  EXPECT_EQ(slotsOf("[]").Size(), 0u);
  // The conversion to bool tells whether slots are present, not whether there are any: an empty
  // array is true and null is false.
  EXPECT_TRUE(static_cast<bool>(slotsOf("[]")));
  EXPECT_FALSE(static_cast<bool>(slotsOf("null")));
  // A repeated key keeps its first place and takes the later appointment.
  const AppointmentSlots repeated =
      slotsOf(R"([{"terminalId":"T1","window":"07:00","appointment":{"ref":"A"}},)"
              R"({"terminalId":"T2","window":"07:00","appointment":{"ref":"B"}},)"
              R"({"terminalId":"T1","window":"07:00:00.0000000","appointment":{"ref":"C"}}])");
  // Three slots come in and two remain, because 07:00 and 07:00:00.0000000 are the same time and
  // so the same key.
  ASSERT_EQ(repeated.Size(), 2u);
  // C replaces A in the first place instead of moving to the end, so T2 stays second.
  EXPECT_EQ(repeated.Items()[0].second.Ref, "C");
  EXPECT_EQ(repeated.Items()[1].second.Ref, "B");
}

TEST(HaulvaneOperationsWire, SlotsThatAreNotWholeFailTheRead) {
  // These two messages come from the slot reader's own checks; the other failures in the table
  // begin with the general text for a value of the wrong kind.
  const std::string notArray = "Appointment slots arrive as an array.";
  const std::string notWhole = "An appointment slot needs its terminal, window and appointment.";
  struct Case {
    const char* slots;
    std::string failure;  // the message begins with it
  };
  // Missing and null are not treated alike. A slot without a window is not whole, but a null
  // window already fails as a time. A null terminal or appointment counts as not whole. When
  // terminalId appears twice the later one wins, so a final null spoils a slot that was complete.
  // Even the empty object {} is refused rather than read as no slots.
  const Case cases[] = {
      {R"({"T1":{}})", notArray},
      {"{}", notArray},
      {R"("[]")", notArray},
      {R"([{"terminalId":"T1","window":"07:00"}])", notWhole},
      {R"([{"terminalId":"T1","window":"07:00","appointment":null}])", notWhole},
      {R"([{"terminalId":null,"window":"07:00","appointment":{}}])", notWhole},
      {R"([{"terminalId":"T1","appointment":{}}])", notWhole},
      {R"([{"terminalId":"T1","window":"07:00","appointment":{},"terminalId":null}])", notWhole},
      {R"([{"terminalId":"T1","window":"25:00","appointment":{}}])", "The JSON value of kind String"},
      {R"([{"terminalId":"T1","window":null,"appointment":{}}])", "The JSON value of kind Null"},
      {R"([{"terminalId":7,"window":"07:00","appointment":{}}])", "The JSON value of kind Number"},
      {R"([{"terminalId":"T1","window":"07:00","appointment":{"date":null}}])",
       "The JSON value of kind Null"},
      {R"([3])", "The JSON value of kind Number"},
  };
  for (const Case& c : cases) {
    // The failure has to come out of the whole board read, so one bad slot refuses the entire
    // document.
    const std::string failure = ReadFailure<AppointmentBoard>(std::string(R"({"slots":)") + c.slots + "}");
    EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << c.slots << ": " << failure;
  }
  // The writer writes what the reader refuses, rather than inventing a terminal.
  AppointmentBoard board;
  // Make accepts a key without a terminal, so such a board can exist in memory.
  board.Slots = AppointmentSlots::Make({{SlotKey{std::nullopt, base::TimeOnly(8, 0)}, Appointment{}}});
  const std::string written = OperationsJson().Serialize(board);
  EXPECT_NE(written.find(R"("slots":[{"terminalId":null,"window":"08:00:00.0000000",)"), std::string::npos);
  // Writing and reading are therefore not symmetric for such a key: the text just written is
  // refused with the message for a slot that is not whole.
  EXPECT_EQ(ReadFailure<AppointmentBoard>(written).rfind(notWhole, 0), 0u);
}

}  // namespace
}  // namespace modules::haulvane
