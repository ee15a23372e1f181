#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"

#include <gtest/gtest.h>

#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"

namespace modules::haulvane {
namespace {

using base::DateOnly;

TEST(EquipmentUnit, CountsDaysOnHireOnlyWhileOnHire) {
  const DateOnly today(2026, 3, 10);
  const DateOnly since(2026, 3, 1);
  using enum EquipmentStatus;
  EXPECT_EQ((EquipmentUnit{.Status = OffHireDue, .OnHireSince = since}.DaysOnHire(today)), 9);
  EXPECT_EQ((EquipmentUnit{.Status = OnHire, .OnHireSince = since}.DaysOnHire(today)), 9);
  EXPECT_EQ((EquipmentUnit{.Status = OnHire, .OnHireSince = today.AddDays(2)}.DaysOnHire(today)), -2);
  EXPECT_EQ((EquipmentUnit{.Status = InShop, .OnHireSince = since}.DaysOnHire(today)), std::nullopt);
  EXPECT_EQ((EquipmentUnit{.Status = Idle, .OnHireSince = since}.DaysOnHire(today)), std::nullopt);
  EXPECT_EQ((EquipmentUnit{.Status = OnHire}.DaysOnHire(today)), std::nullopt);
  EXPECT_TRUE(EquipmentUnit{.Status = OffHireDue}.OnHire());
  EXPECT_FALSE(EquipmentUnit{.Status = static_cast<EquipmentStatus>(-1)}.OnHire());
}

TEST(EquipmentUnit, LabelsAndShortDates) {
  EXPECT_EQ(EquipmentUnit::Label(EquipmentStatus::OnHire), "On hire");
  EXPECT_EQ(EquipmentUnit::Label(EquipmentStatus::OffHireDue), "Off-hire due");
  EXPECT_EQ(EquipmentUnit::Label(EquipmentStatus::InShop), "In shop");
  EXPECT_EQ(EquipmentUnit::Label(EquipmentStatus::Idle), "Idle");
  EXPECT_EQ(EquipmentUnit::Label(static_cast<EquipmentStatus>(7)), "Idle");
  EXPECT_EQ(EquipmentUnit::Short(std::nullopt), "\xE2\x80\x94");
  EXPECT_EQ(EquipmentUnit::Short(DateOnly(2025, 11, 5)), "5 Nov");
  EXPECT_EQ(EquipmentUnit::Short(DateOnly(2025, 2, 13)), "13 Feb");
}

TEST(EquipmentSaved, IsStoredExactlyWhenItHoldsAUnit) {
  EXPECT_TRUE(EquipmentSaved{.Unit = EquipmentUnit{}}.Stored());
  EXPECT_FALSE(EquipmentSaved{.Refusal = "No."}.Stored());
}

}  // namespace
}  // namespace modules::haulvane
