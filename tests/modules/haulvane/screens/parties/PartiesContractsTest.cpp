/*
 * Parses the six shipped contract documents, three main views and three record forms, and fails
 * with the first reported problem of any that breaks a rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace {

// The drivers, shipping lines and terminals contracts read without a broken design rule.
TEST(PartiesContractsTest, TheDocumentsReadClean) {
  const auto& carried = modules::haulvane::HaulvaneContracts::Carried();
  for (const char* name : {"drivers.view.json", "shipping-lines.view.json", "terminals.view.json"}) {
    SCOPED_TRACE(name);
    const auto contract = markup::MainViewContract::Parse(carried.Read(name));
    // The text after the expectation is evaluated only when it fails, so front() is not reached
    // while the list of problems is empty.
    EXPECT_TRUE(contract.Problems().empty()) << contract.Problems().front();
  }
  for (const char* name : {"drivers.form.json", "shipping-lines.form.json", "terminals.form.json"}) {
    SCOPED_TRACE(name);
    const auto contract = markup::RecordFormContract::Parse(carried.Read(name));
    EXPECT_TRUE(contract.Problems().empty()) << contract.Problems().front();
  }
}

}  // namespace
