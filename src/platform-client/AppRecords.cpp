/*
 * Describes how each platform client record maps to the wire: every Wire() pairs member names with
 * pointers to the fields that hold them. The descriptions are built on first use and then shared,
 * so callers get a reference and not a copy. The quoted names are independent of the C++ field
 * names, so renaming a field leaves the wire name alone, while editing a string changes what the
 * other side must send or accept. A new field takes part only once it has a Member entry here.
 */
#include "platform-client/AppRecords.h"

#include "base/wire/Member.h"

namespace platform_client {

using base::wire::Member;
using base::wire::RecordType;

const RecordType<AppView>& AppView::Wire() {
  // A function-local static is built the first time Wire() runs, and C++ makes concurrent first
  // calls wait for that one construction. It also avoids depending on the order in which globals
  // in different source files are initialised. The other records follow the same pattern.
  static const RecordType<AppView> type(
      "AppView", {
                     Member("Id", &AppView::Id),
                     Member("Name", &AppView::Name),
                     Member("EnvironmentId", &AppView::EnvironmentId),
                     Member("CurrentPublishedVersionId", &AppView::CurrentPublishedVersionId),
                 });
  // The reference stays valid after the call because the description has static storage.
  return type;
}

// Lists the same four names as AppView, but the field pointers belong to AppRow, so the list
// cannot simply be shared. A member added to one of the two does not appear in the other.
const RecordType<AppRow>& AppRow::Wire() {
  static const RecordType<AppRow> type(
      "AppRow", {
                    Member("Id", &AppRow::Id),
                    Member("Name", &AppRow::Name),
                    Member("EnvironmentId", &AppRow::EnvironmentId),
                    Member("CurrentPublishedVersionId", &AppRow::CurrentPublishedVersionId),
                });
  return type;
}

// A third record with the same four members as AppView and AppRow. A change meant for all three
// has to be made three times.
const RecordType<AppSummary>& AppSummary::Wire() {
  static const RecordType<AppSummary> type(
      "AppSummary", {
                        Member("Id", &AppSummary::Id),
                        Member("Name", &AppSummary::Name),
                        Member("EnvironmentId", &AppSummary::EnvironmentId),
                        Member("CurrentPublishedVersionId", &AppSummary::CurrentPublishedVersionId),
                    });
  return type;
}

// Carries no Id, unlike the app records above; CreatedAppView has one.
const RecordType<CreateAppBody>& CreateAppBody::Wire() {
  static const RecordType<CreateAppBody> type("CreateAppBody",
                                              {
                                                  Member("Name", &CreateAppBody::Name),
                                                  Member("EnvironmentId", &CreateAppBody::EnvironmentId),
                                              });
  return type;
}

// Has no CurrentPublishedVersionId, so it cannot stand in for AppView where the published version
// matters.
const RecordType<CreatedAppView>& CreatedAppView::Wire() {
  static const RecordType<CreatedAppView> type("CreatedAppView",
                                               {
                                                   Member("Id", &CreatedAppView::Id),
                                                   Member("EnvironmentId", &CreatedAppView::EnvironmentId),
                                                   Member("Name", &CreatedAppView::Name),
                                               });
  return type;
}

// Attributes and Lists are separate members, so code that walks an entity's content has to visit
// both.
const RecordType<EntityContentView>& EntityContentView::Wire() {
  static const RecordType<EntityContentView> type("EntityContentView",
                                                  {
                                                      Member("Name", &EntityContentView::Name),
                                                      Member("Attributes", &EntityContentView::Attributes),
                                                      Member("Lists", &EntityContentView::Lists),
                                                      Member("Ownership", &EntityContentView::Ownership),
                                                  });
  return type;
}

// App and AppId travel as two members. Neither is derived from the other here, so whoever fills
// the record must set both consistently.
const RecordType<AppContentsView>& AppContentsView::Wire() {
  static const RecordType<AppContentsView> type("AppContentsView",
                                                {
                                                    Member("App", &AppContentsView::App),
                                                    Member("AppId", &AppContentsView::AppId),
                                                    Member("Version", &AppContentsView::Version),
                                                    Member("Forms", &AppContentsView::Forms),
                                                    Member("Entities", &AppContentsView::Entities),
                                                    Member("Roles", &AppContentsView::Roles),
                                                    Member("Connectors", &AppContentsView::Connectors),
                                                });
  return type;
}

// UpdatedAt comes with UpdatedBy, but CreatedAt has no matching author member, so the creator
// cannot be read from this record.
const RecordType<PlatformSolutionView>& PlatformSolutionView::Wire() {
  static const RecordType<PlatformSolutionView> type(
      "PlatformSolutionView", {
                                  Member("Id", &PlatformSolutionView::Id),
                                  Member("Name", &PlatformSolutionView::Name),
                                  Member("CreatedAt", &PlatformSolutionView::CreatedAt),
                                  Member("UpdatedAt", &PlatformSolutionView::UpdatedAt),
                                  Member("UpdatedBy", &PlatformSolutionView::UpdatedBy),
                              });
  return type;
}

// There is no Id member: the workspace's own members include Slug and Name, while SolutionId is
// the reference to a solution.
const RecordType<WorkspaceView>& WorkspaceView::Wire() {
  static const RecordType<WorkspaceView> type("WorkspaceView",
                                              {
                                                  Member("Slug", &WorkspaceView::Slug),
                                                  Member("Name", &WorkspaceView::Name),
                                                  Member("CreatedAt", &WorkspaceView::CreatedAt),
                                                  Member("SolutionId", &WorkspaceView::SolutionId),
                                                  Member("Apps", &WorkspaceView::Apps),
                                              });
  return type;
}

// Rev travels with the content, so a reader gets the text and its revision in one record.
// PutFileBody names its revision BaseRev, so a value carried from here to there must be assigned
// explicitly.
const RecordType<SolutionFileView>& SolutionFileView::Wire() {
  static const RecordType<SolutionFileView> type("SolutionFileView",
                                                 {
                                                     Member("Path", &SolutionFileView::Path),
                                                     Member("Content", &SolutionFileView::Content),
                                                     Member("Rev", &SolutionFileView::Rev),
                                                     Member("UpdatedAt", &SolutionFileView::UpdatedAt),
                                                     Member("UpdatedBy", &SolutionFileView::UpdatedBy),
                                                 });
  return type;
}

// Wraps the files in a record with one named member instead of sending a bare list, which leaves
// room for further members beside them.
const RecordType<FilesBody>& FilesBody::Wire() {
  static const RecordType<FilesBody> type("FilesBody", {
                                                           Member("Files", &FilesBody::Files),
                                                       });
  return type;
}

// Holds content and a base revision but no path, so the record alone does not tell which file is
// meant; the caller has to supply that separately.
const RecordType<PutFileBody>& PutFileBody::Wire() {
  static const RecordType<PutFileBody> type("PutFileBody", {
                                                               Member("Content", &PutFileBody::Content),
                                                               Member("BaseRev", &PutFileBody::BaseRev),
                                                           });
  return type;
}

// Files and Removed are distinct members, so code that looks at Files alone misses what Removed
// reports. Here it is creation that has both a time and an author; there are no update members.
const RecordType<ChangesetRow>& ChangesetRow::Wire() {
  static const RecordType<ChangesetRow> type("ChangesetRow",
                                             {
                                                 Member("Id", &ChangesetRow::Id),
                                                 Member("AppId", &ChangesetRow::AppId),
                                                 Member("Name", &ChangesetRow::Name),
                                                 Member("Status", &ChangesetRow::Status),
                                                 Member("Files", &ChangesetRow::Files),
                                                 Member("Removed", &ChangesetRow::Removed),
                                                 Member("CreatedAt", &ChangesetRow::CreatedAt),
                                                 Member("CreatedBy", &ChangesetRow::CreatedBy),
                                             });
  return type;
}

// Shares Name and Files with ChangesetRow but has no Removed, AppId or Status, so those cannot be
// passed through this body.
const RecordType<ExportChangesetBody>& ExportChangesetBody::Wire() {
  static const RecordType<ExportChangesetBody> type("ExportChangesetBody",
                                                    {
                                                        Member("Name", &ExportChangesetBody::Name),
                                                        Member("Files", &ExportChangesetBody::Files),
                                                    });
  return type;
}

// Refers to changesets by their ids only; their files are not part of this body.
const RecordType<RollupBody>& RollupBody::Wire() {
  static const RecordType<RollupBody> type("RollupBody",
                                           {
                                               Member("AppId", &RollupBody::AppId),
                                               Member("ChangesetIds", &RollupBody::ChangesetIds),
                                           });
  return type;
}

// Version and VersionId are separate values and should not be swapped. Warnings sits beside them
// in the same record, so a result can carry a version and warnings together, and a caller that
// reads only the version will miss them.
const RecordType<RollupResultView>& RollupResultView::Wire() {
  static const RecordType<RollupResultView> type(
      "RollupResultView", {
                              Member("Version", &RollupResultView::Version),
                              Member("VersionId", &RollupResultView::VersionId),
                              Member("StagingEnvironment", &RollupResultView::StagingEnvironment),
                              Member("RolledUp", &RollupResultView::RolledUp),
                              Member("Warnings", &RollupResultView::Warnings),
                          });
  return type;
}

// Each plan names its own collection, so an entry can be understood without the list or record
// around it.
const RecordType<SchemaIndexPlanView>& SchemaIndexPlanView::Wire() {
  static const RecordType<SchemaIndexPlanView> type(
      "SchemaIndexPlanView", {
                                 Member("Collection", &SchemaIndexPlanView::Collection),
                                 Member("Name", &SchemaIndexPlanView::Name),
                                 Member("Fields", &SchemaIndexPlanView::Fields),
                                 Member("Unique", &SchemaIndexPlanView::Unique),
                             });
  return type;
}

const RecordType<SchemaEntityDiffView>& SchemaEntityDiffView::Wire() {
  // Renames is the one member in these records marked NullKeepsDefault: a null on the wire leaves
  // the field at its default instead of replacing it. SuspectedRenames is a separate member
  // without that mark, so the two differ in how null is handled.
  static const RecordType<SchemaEntityDiffView> type(
      "SchemaEntityDiffView",
      {
          Member("Entity", &SchemaEntityDiffView::Entity),
          Member("IsNew", &SchemaEntityDiffView::IsNew),
          Member("AttributesAdded", &SchemaEntityDiffView::AttributesAdded),
          Member("AttributesRemoved", &SchemaEntityDiffView::AttributesRemoved),
          Member("SuspectedRenames", &SchemaEntityDiffView::SuspectedRenames),
          Member("OwnershipNewlyEnabled", &SchemaEntityDiffView::OwnershipNewlyEnabled),
          Member("Renames", &SchemaEntityDiffView::Renames).NullKeepsDefault(),
      });
  return type;
}

// EntitiesRemoved is kept apart from Entities, so a removed entity has to be looked for there.
// Warnings belongs to the plan as a whole, while each SchemaEntityDiffView carries its own rename
// members.
const RecordType<SchemaPlanView>& SchemaPlanView::Wire() {
  static const RecordType<SchemaPlanView> type(
      "SchemaPlanView", {
                            Member("CollectionsToCreate", &SchemaPlanView::CollectionsToCreate),
                            Member("IndexesToEnsure", &SchemaPlanView::IndexesToEnsure),
                            Member("Entities", &SchemaPlanView::Entities),
                            Member("EntitiesRemoved", &SchemaPlanView::EntitiesRemoved),
                            Member("Warnings", &SchemaPlanView::Warnings),
                        });
  return type;
}

// Has no member for the secret, so a connector's configuration can be shown through this record
// without giving the secret back. Configured is the member that tells whether a configuration
// exists.
const RecordType<ConnectorConfigInfo>& ConnectorConfigInfo::Wire() {
  static const RecordType<ConnectorConfigInfo> type(
      "ConnectorConfigInfo", {
                                 Member("Configured", &ConnectorConfigInfo::Configured),
                                 Member("BaseUrl", &ConnectorConfigInfo::BaseUrl),
                                 Member("AuthHeaderName", &ConnectorConfigInfo::AuthHeaderName),
                             });
  return type;
}

const RecordType<SetConnectorBody>& SetConnectorBody::Wire() {
  // Secret is still a wire member and is sent with the body, but NotInText keeps it out of the
  // record's text form, such as a log line. Dropping the mark would let the value show up there.
  static const RecordType<SetConnectorBody> type(
      "SetConnectorBody", {
                              Member("BaseUrl", &SetConnectorBody::BaseUrl),
                              Member("AuthHeaderName", &SetConnectorBody::AuthHeaderName),
                              Member("Secret", &SetConnectorBody::Secret).NotInText(),
                          });
  return type;
}

// Ok, Status and Error are independent members, and nothing in this description forces them to
// agree, so whoever fills the record must keep them consistent.
const RecordType<ConnectorInvokeResult>& ConnectorInvokeResult::Wire() {
  static const RecordType<ConnectorInvokeResult> type("ConnectorInvokeResult",
                                                      {
                                                          Member("Status", &ConnectorInvokeResult::Status),
                                                          Member("Ok", &ConnectorInvokeResult::Ok),
                                                          Member("Body", &ConnectorInvokeResult::Body),
                                                          Member("Error", &ConnectorInvokeResult::Error),
                                                      });
  return type;
}

// Reports whether a connection is configured and the database name, with no member for credentials
// or a connection string. Adding one here would expose it to every reader of this record.
const RecordType<DataConnectionInfo>& DataConnectionInfo::Wire() {
  static const RecordType<DataConnectionInfo> type("DataConnectionInfo",
                                                   {
                                                       Member("Configured", &DataConnectionInfo::Configured),
                                                       Member("Database", &DataConnectionInfo::Database),
                                                   });
  return type;
}

}  // namespace platform_client
