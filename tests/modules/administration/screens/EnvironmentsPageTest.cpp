/*
 * Drives the environments page through its real service over a stub platform and reads the outcome
 * back from the grid, header, blade and notice. Refresh stores an answer in the stub and has the
 * page pull it in, and the reading helpers then look controls up by name in the page's frame.
 * Select searches only the rows already loaded, so a test must refresh before it selects.
 */
#include "modules/administration/screens/EnvironmentsPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/administration/contracts/IEnvironmentAdmin.h"
#include "modules/administration/screens/PageScene.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/KeyValueGrid.h"

namespace modules::administration {
namespace {

// Answers with whatever the test last put in the public field. The task it returns is already
// finished and the token is ignored, so a page refresh runs to its end without a wait.
class ListedPlatform : public IEnvironmentAdmin {
 public:
  base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(base::CancellationToken) override {
    return base::FromResult(answer);
  }
  // Starts as an answered, empty list, so a refresh with nothing set up means "no environments"
  // and not a failed read.
  PlatformAnswer<AdminEnvironments> answer = PlatformAnswer<AdminEnvironments>::Answered(AdminEnvironments{});
};

// The creation date is fixed because tests compare its drawn form, "05 Nov 2024". Leaving the URL
// out gives the example address, while std::nullopt gives an environment without one.
AdminEnvironment Environment(std::string id, std::string name, EnvironmentType type,
                             std::optional<std::string> url = "https://env.example.test/") {
  AdminEnvironment environment;
  environment.Id = std::move(id);
  environment.Name = std::move(name);
  environment.Type = type;
  environment.CreatedAt = base::DateTime(2024, 11, 5, 8, 30, 0);
  environment.Url = std::move(url);
  return environment;
}

class EnvironmentsPageTest : public ::testing::Test {
 protected:
  void Refresh(PlatformAnswer<AdminEnvironments> answer) {
    platform_->answer = std::move(answer);
    auto task = page_->RefreshAsync();
    // The stub never leaves work pending, so an unfinished task here is an error. The assertion
    // leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
  }
  void Refresh(AdminEnvironments environments) {
    Refresh(PlatformAnswer<AdminEnvironments>::Answered(std::move(environments)));
  }
  markup::ComponentInstance& Component(const char* name) const {
    return *page_->Frame()->Frame()->Components().at(name);
  }
  std::string HeaderText(const char* label) const {
    return Component("header").Component().Find<tirsane::Label>(label)->Text();
  }
  std::string Ident() const {
    return Component("blade").Component().Find<tirsane::Label>("identLabel")->Text();
  }
  // The blade writes its meta text in the summary line under the identity.
  std::string Meta() const { return page_->Frame()->Summary()->Text(); }
  // The frame's empty state as drawn while nothing is selected: its title and body, or "|" when it is
  // not shown.
  std::string Empty() const {
    const auto& empty = page_->Frame()->EmptyStateIfMade();
    // A state that was never made and one that is hidden both read as "|". The null check has to
    // come first.
    if (!empty || !empty->IsVisible()) return "|";
    return empty->Title()->Text() + "|" + empty->Body()->Text();
  }
  // Joins each blade row as key=value, for example "Type=dev", so one vector comparison covers
  // labels, values and order.
  std::vector<std::string> Sections() const {
    std::vector<std::string> rows;
    for (const auto& row : Component("blade").Component().Find<tirsane::KeyValueGrid>("sectionsGrid")->Rows())
      rows.push_back(row->Key + "=" + row->Value);
    return rows;
  }
  std::shared_ptr<tirsane::InfoBar> Notice() const {
    return Component("blade").Component().Find<tirsane::InfoBar>("noticeBar");
  }
  // An id that matches no row changes nothing, so the earlier selection stays and later checks
  // would read that one.
  void Select(const std::string& id) {
    for (const auto& item : page_->DataGrid()->Items())
      if (item.As<AdminEnvironment>()->Id == id) page_->DataGrid()->SetSelectedItem(item);
  }

  // Must be declared before the page, whose initialiser uses it. It is shared so that a test can
  // change the answer after the service has been built.
  std::shared_ptr<ListedPlatform> platform_ = std::make_shared<ListedPlatform>();
  std::shared_ptr<EnvironmentsPage> page_ =
      std::make_shared<EnvironmentsPage>(std::make_shared<EnvironmentsService>(platform_));
};

TEST_F(EnvironmentsPageTest, CountsAndEmptyStates) {
  const std::string nothing = "Nothing selected|Select an environment to see its type and URL.";
  // The same invitation shows before the first refresh and after an empty one; only the grid's own
  // message tells that the list was read.
  EXPECT_EQ(Empty(), nothing);
  Refresh(AdminEnvironments{});
  EXPECT_EQ(page_->DataGrid()->EmptyMessage(), "No environments yet");
  EXPECT_EQ(HeaderText("titleLabel"), "Environments");
  EXPECT_EQ(HeaderText("countsLabel"), "0 environments");
  EXPECT_EQ(Empty(), nothing);
  Refresh(AdminEnvironments{Environment("a", "Main", EnvironmentType::Prod)});
  EXPECT_EQ(HeaderText("countsLabel"), "1 environment");
  // Thousands are grouped, and zero takes the plural just as larger counts do.
  EXPECT_EQ(EnvironmentsPage::Plural(1234), "1,234 environments");
  EXPECT_EQ(EnvironmentsPage::Plural(0), "0 environments");
}

TEST_F(EnvironmentsPageTest, UnansweredReadsSayWhyInGridNoticeAndBlade) {
  struct Case {
    PlatformAnswer<AdminEnvironments> answer;
    const char* empty;
    tirsane::InfoBarSeverity severity;
  };
  // Refused and signed-out reads are warnings, unreachable and failed ones are errors. The grid
  // text is the title for that outcome, " · " and the detail.
  const std::vector<Case> cases{
      {PlatformAnswer<AdminEnvironments>::Refused("Refused this account (403)."),
       "Not allowed · Refused this account (403).", tirsane::InfoBarSeverity::Warning},
      {PlatformAnswer<AdminEnvironments>::SignedOut("Sign in first."), "Not signed in · Sign in first.",
       tirsane::InfoBarSeverity::Warning},
      {PlatformAnswer<AdminEnvironments>::Unreachable("No answer: timed out."),
       "Can't reach the platform · No answer: timed out.", tirsane::InfoBarSeverity::Error},
      {PlatformAnswer<AdminEnvironments>::Failed("Unreadable."), "The platform refused · Unreadable.",
       tirsane::InfoBarSeverity::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.empty);
    // Each case begins with a loaded and selected row, so the checks below show that an unanswered
    // read removes old data instead of passing on a page that was empty anyway.
    Refresh(AdminEnvironments{Environment("a", "Main", EnvironmentType::Prod)});
    Select("a");
    Refresh(c.answer);
    EXPECT_TRUE(page_->DataGrid()->Items().empty());
    EXPECT_EQ(page_->DataGrid()->EmptyMessage(), c.empty);
    // The count is blank and not "0 environments", because an unanswered read does not tell how
    // many there are.
    EXPECT_EQ(HeaderText("countsLabel"), "");
    EXPECT_EQ(Ident(), "No environments read");
    // The detail is optional and is dereferenced here, so every case in the table has to carry
    // one.
    EXPECT_EQ(Meta(), *c.answer.Detail);
    EXPECT_TRUE(Sections().empty());
    EXPECT_EQ(Notice()->Severity(), c.severity);
    EXPECT_EQ(Notice()->Title(), EnvironmentsPage::Title(c.answer.Reach));
    EXPECT_EQ(Notice()->Message(), *c.answer.Detail);
  }
  // An answer again clears the notice.
  Refresh(AdminEnvironments{});
  EXPECT_TRUE(Notice()->Message().empty());
}

TEST_F(EnvironmentsPageTest, TheBladeReadsTheSelectedEnvironment) {
  // The three rows cover the ways a URL can read: missing with a reason, missing without one, and
  // present but marked as the default.
  auto noUrl = Environment("b", "Build", EnvironmentType::Dev, std::nullopt);
  noUrl.UrlReason = "Provisioning: no address yet.";
  auto neither = Environment("c", "Cold", EnvironmentType::Unknown, std::nullopt);
  auto byDefault = Environment("d", "Demo", EnvironmentType::Uat, "https://demo.default.example.test/");
  byDefault.UrlIsDefault = true;
  Refresh(AdminEnvironments{noUrl, neither, byDefault});

  Select("b");
  EXPECT_EQ(Ident(), "Build");
  EXPECT_EQ(Meta(), "Provisioning: no address yet.");
  EXPECT_EQ(Sections(), (std::vector<std::string>{"Type=dev", "URL=Provisioning: no address yet.",
                                                  "Created=05 Nov 2024"}));
  Select("c");
  // Without a URL the reason stands in for it, as for "b"; with neither, this fixed text does.
  EXPECT_EQ(EnvironmentsPage::Url(neither), "No URL recorded");
  EXPECT_EQ(Sections()[0], "Type=no type");
  Select("d");
  // The default flag changes the row's label and leaves the address itself as it is.
  EXPECT_EQ(Sections()[1], "URL · Azure default=https://demo.default.example.test/");

  // Every row shows a dash for what the platform does not report.
  const auto& columns = page_->DataGrid()->Columns();
  std::vector<std::string> cells;
  // The selector's result is dereferenced, so a column with nothing to report must yield the dash
  // and not an empty optional.
  for (const auto& column : columns)
    cells.push_back(column->Header + "=" + *column->ValueSelector(page_->DataGrid()->Items()[0]));
  EXPECT_EQ(cells, (std::vector<std::string>{"Environment=Build", "Type=dev", "State=—", "Data=—", "Apps=—",
                                             "Created=05 Nov 2024"}));
}

TEST_F(EnvironmentsPageTest, ARefreshKeepsTheSelectionByIdAcrossANewOrder) {
  Refresh(AdminEnvironments{Environment("1", "Alpha", EnvironmentType::Dev),
                            Environment("2", "Beta", EnvironmentType::Stg),
                            Environment("3", "Main", EnvironmentType::Prod)});
  Select("2");
  // The platform renamed and retyped them: the sort order changes, the identifiers stay.
  Refresh(AdminEnvironments{Environment("3", "Main", EnvironmentType::Dev),
                            Environment("1", "Alpha", EnvironmentType::Stg),
                            Environment("2", "Beta 2", EnvironmentType::Prod)});
  // Item "2" is now called "Beta 2" and typed Prod, so neither its old name nor its old type could
  // have found it; only the id could.
  auto* selected = page_->DataGrid()->SelectedItem().As<AdminEnvironment>();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Id, "2");
  EXPECT_EQ(Ident(), "Beta 2");
  // Once the selected id is missing from the answer, the selection is dropped and does not move to
  // the row that remains.
  Refresh(AdminEnvironments{Environment("1", "Alpha", EnvironmentType::Dev)});
  EXPECT_TRUE(page_->DataGrid()->SelectedItem().IsNull());
  EXPECT_EQ(Empty(), "Nothing selected|Select an environment to see its type and URL.");
}

TEST_F(EnvironmentsPageTest, DrawsGridAndBlade) {
  // The scene takes the page before any data arrives, and Save then renders several frames. The
  // grid's width is read after those frames, when the page has been laid out.
  page_tests::PageScene scene(page_);
  Refresh(AdminEnvironments{Environment("1", "Build", EnvironmentType::Dev),
                            Environment("2", "Staging", EnvironmentType::Stg),
                            Environment("3", "Main", EnvironmentType::Prod)});
  Select("2");
  scene.Save("administration-environments.png");
  EXPECT_EQ(page_->DataGrid()->VisibleColumns().size(), 6u);
  EXPECT_GT(page_->DataGrid()->Bounds().Width(), 400);
  EXPECT_EQ(Ident(), "Staging");
}

}  // namespace
}  // namespace modules::administration
