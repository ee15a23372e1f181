/*
 * Parses view and form documents carried with the module, expects an empty problem list from each,
 * then checks the names and order of the two actions on the cities blade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace haulvane_area_test {
namespace {

// The view and form documents of the ports, cities and service area read without a problem.
TEST(AreaContractsTest, ThePortsCitiesAndServiceAreaDocumentsReadCleanly) {
  const auto& carried = modules::haulvane::HaulvaneContracts::Carried();
  for (const char* file : {"ports.view.json", "cities.view.json"}) {
    // Comparing with an empty vector, rather than asking for emptiness, lets a failure print the
    // problems themselves beside the file name.
    const auto contract = markup::MainViewContract::Parse(carried.Read(file));
    EXPECT_EQ(contract.Problems(), std::vector<std::string>{}) << file;
  }
  for (const char* file : {"ports.form.json", "service-area.form.json"}) {
    const auto contract = markup::RecordFormContract::Parse(carried.Read(file));
    EXPECT_EQ(contract.Problems(), std::vector<std::string>{}) << file;
  }
  const auto cities = markup::MainViewContract::Parse(carried.Read("cities.view.json"));
  // ASSERT ends the test if the count differs, so the indexing below stays in range.
  ASSERT_EQ(cities.Blade().Actions.size(), 2u);
  EXPECT_EQ(cities.Blade().Actions[0].Name, "action-0");
  EXPECT_EQ(cities.Blade().Actions[1].Name, "action-1");
}

}  // namespace
}  // namespace haulvane_area_test
