/*
 * Checks how a project is prepared from an edit, saved, deleted and given documents, and above all
 * the order of the steps. The fixture's store holds the projects, and its sync double logs remote
 * calls, which Calls() returns. The callbacks given to SaveAsync and DeleteAsync look at both
 * while the operation is under way, which pins the moment they run. The fixture's clock stands at
 * At(12), so that time marks a value the service has just stamped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/chat/services/ProjectService.h"
#include "modules/chat/services/ServiceFixture.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::ServiceTest;
using ::testing::ElementsAre;

class ProjectServiceTest : public ServiceTest {
 protected:
  ProjectService service_{store_, sync_, clock_};

  // Returns a copy, since the list belongs to a result that is gone when the call ends.
  std::vector<ChatProjectData> Projects() { return *store_->ListProjectsAsync({}).Result(); }
  static ProjectDocument Document(std::string name, std::string body) {
    // The time is fixed, so two documents with the same name and body compare equal.
    return ProjectDocument{std::move(name), std::move(body), At(8)};
  }
};

TEST_F(ProjectServiceTest, PrepareTrimsTheNameAndKeepsWhatTheEditorDoesNotShow) {
  const auto folders = base::wire::MakeList<LinkedFolder>({LinkedFolder{"/data/work", true}});
  // A name that is blank after trimming, or missing, means there is no project to save.
  EXPECT_EQ(service_.Prepare(std::nullopt, ProjectEdit{" \n", "memory", folders}), std::nullopt);
  EXPECT_EQ(service_.Prepare(std::nullopt, ProjectEdit{std::nullopt, "memory", folders}), std::nullopt);

  const auto created = service_.Prepare(std::nullopt, ProjectEdit{" Intake ", " memory ", folders});
  ASSERT_TRUE(created);
  EXPECT_EQ(created->Name, "Intake");
  // Trimming applies to the name alone; the spaces around the memory text are kept.
  EXPECT_EQ(created->Memory, " memory ");
  EXPECT_EQ(created->Folders, folders);
  EXPECT_EQ(created->Id->size(), 32u);
  EXPECT_EQ(created->CreatedUtc, At(12));

  ChatProjectData existing = ChatProjectData::Create("p1", "Old", At(9));
  existing.DefaultAgentId = "a1";
  existing.Documents = base::wire::MakeList<ProjectDocument>({Document("brief.md", "AA==")});
  // The edit carries a name, memory and folders. Id, creation time, documents and default agent
  // must come from the existing project, or saving an edit would lose them.
  const auto edited = service_.Prepare(existing, ProjectEdit{"New", "", folders});
  EXPECT_EQ(edited->Id, "p1");
  EXPECT_EQ(edited->CreatedUtc, At(9));
  EXPECT_EQ(edited->UpdatedUtc, At(12));
  EXPECT_EQ(edited->Documents, existing.Documents);
  EXPECT_EQ(edited->DefaultAgentId, "a1");
  // Prepare builds the record without storing it; saving is a separate step.
  EXPECT_TRUE(Projects().empty());
}

TEST_F(ProjectServiceTest, SaveCallsBackBetweenTheStoreAndTheSync) {
  const ChatProjectData project = ChatProjectData::Create("p1", "Intake", At(9));
  std::vector<std::string> seen;
  service_
      .SaveAsync(project,
                 [&] {
                   // Both facts are recorded inside the callback, because after SaveAsync returns
                   // the store and the log look the same whichever order was used.
                   seen.push_back(Projects().size() == 1 ? "stored" : "not stored");
                   seen.push_back(Calls().empty() ? "before sync" : "after sync");
                 })
      .GetResult();
  EXPECT_THAT(seen, ElementsAre("stored", "before sync"));
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(ProjectServiceTest, DeleteCallsBackAfterTheRemoteDeleteAndDoesNotSync) {
  store_->SaveProjectAsync(ChatProjectData::Create("p1", "Intake", At(9)), {}).GetResult();
  std::vector<std::string> seenCalls;
  service_.DeleteAsync("p1", [&] { seenCalls = Calls(); }).GetResult();
  // The remote delete is already logged when the callback runs, and the equal log afterwards shows
  // that no sync follows.
  EXPECT_THAT(seenCalls, ElementsAre("delete-project p1"));
  EXPECT_THAT(Calls(), ElementsAre("delete-project p1"));
  EXPECT_TRUE(Projects().empty());
}

TEST_F(ProjectServiceTest, AddingADocumentReplacesOneOfTheSameNameAndPlacesItLast) {
  ChatProjectData project = ChatProjectData::Create("p1", "Intake", At(9));
  project.Documents =
      base::wire::MakeList<ProjectDocument>({Document("a.md", "AQ=="), Document("b.md", "Ag==")});
  store_->SaveProjectAsync(project, {}).GetResult();

  // Takes the list from a, b to b, a: the old a.md is removed and the new one goes to the end.
  // "A.md" then differs by case, so it is appended and replaces nothing.
  service_.AddDocumentAsync("p1", Document("a.md", "Aw==")).GetResult();
  const auto added = service_.AddDocumentAsync("p1", Document("A.md", "BA==")).Result();
  ASSERT_TRUE(added);
  EXPECT_THAT(*Projects().front().Documents,
              ElementsAre(Document("b.md", "Ag=="), Document("a.md", "Aw=="), Document("A.md", "BA==")));
  EXPECT_EQ(added->UpdatedUtc, At(12));
  EXPECT_THAT(Calls(), ElementsAre("sync", "sync"));

  // Project ids are case-sensitive: "P1" finds nothing, so the result is empty and the log stays
  // at two syncs.
  EXPECT_EQ(service_.AddDocumentAsync("P1", Document("c.md", "")).Result(), std::nullopt);
  EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace
}  // namespace modules::chat
