/*
 * Parses the form and view documents that the haulvane module carries and expects the parser to
 * report no problems. Only the documents named here are checked, so a new one has to be added by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace haulvane_editors_test {
namespace {

// A document that names something the form cannot draw fails here, not on a person's screen.
TEST(EditorContracts, TheEditorDocumentsReadWithoutProblems) {
  for (const std::string file : {"quotes.form.json", "bookings.form.json", "orders.form.json",
                                 "containers.form.json", "equipment.form.json"}) {
    // Adds the document's name to a failure, since the five share one expectation.
    SCOPED_TRACE(file);
    const auto contract =
        markup::RecordFormContract::Parse(modules::haulvane::HaulvaneContracts::Carried().Read(file));
    // Prints the problems themselves, which a bare check for emptiness would hide.
    EXPECT_TRUE(contract.Problems().empty()) << ::testing::PrintToString(contract.Problems());
  }
}

TEST(EditorContracts, TheEquipmentListReadsWithoutProblems) {
  const auto contract = markup::MainViewContract::Parse(
      modules::haulvane::HaulvaneContracts::Carried().Read("equipment.view.json"));
  EXPECT_TRUE(contract.Problems().empty()) << ::testing::PrintToString(contract.Problems());
}

}  // namespace
}  // namespace haulvane_editors_test
