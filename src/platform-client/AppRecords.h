#pragma once

#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of apps, solutions, files, changesets, schema plans and connectors.
// An app with its currently published version, null while it has none.
struct AppView {
  NullableText Id;
  NullableText Name;
  NullableText EnvironmentId;
  NullableText CurrentPublishedVersionId;
  QX_WIRE_RECORD(AppView)
};

// The same four members as AppView, a distinct record.
struct AppRow {
  NullableText Id;
  NullableText Name;
  NullableText EnvironmentId;
  NullableText CurrentPublishedVersionId;
  QX_WIRE_RECORD(AppRow)
};

// The same four members as AppView, a distinct record.
struct AppSummary {
  NullableText Id;
  NullableText Name;
  NullableText EnvironmentId;
  NullableText CurrentPublishedVersionId;
  QX_WIRE_RECORD(AppSummary)
};

// Names a new app and its environment.
struct CreateAppBody {
  NullableText Name;
  NullableText EnvironmentId;
  QX_WIRE_RECORD(CreateAppBody)
};

// The app as created; its member order differs from AppView's.
struct CreatedAppView {
  NullableText Id;
  NullableText EnvironmentId;
  NullableText Name;
  QX_WIRE_RECORD(CreatedAppView)
};

// One entity of an app's contents.
struct EntityContentView {
  NullableText Name;
  std::int32_t Attributes = 0;
  TextList Lists;
  NullableText Ownership;
  QX_WIRE_RECORD(EntityContentView)
};

// What an app version contains.
struct AppContentsView {
  NullableText App;
  NullableText AppId;
  std::optional<std::int32_t> Version;
  TextList Forms;
  RecordList<EntityContentView> Entities;
  TextList Roles;
  TextList Connectors;
  QX_WIRE_RECORD(AppContentsView)
};

// A solution.
struct PlatformSolutionView {
  NullableText Id;
  NullableText Name;
  base::DateTime CreatedAt;
  base::DateTime UpdatedAt;
  NullableText UpdatedBy;
  QX_WIRE_RECORD(PlatformSolutionView)
};

// A workspace named by a slug.
struct WorkspaceView {
  NullableText Slug;
  NullableText Name;
  base::DateTime CreatedAt;
  NullableText SolutionId;
  TextList Apps;
  QX_WIRE_RECORD(WorkspaceView)
};

// One file of a solution at a revision.
struct SolutionFileView {
  NullableText Path;
  NullableText Content;
  std::int32_t Rev = 0;
  base::DateTime UpdatedAt;
  NullableText UpdatedBy;
  QX_WIRE_RECORD(SolutionFileView)
};

// Files as a map from path to content.
struct FilesBody {
  TextMap Files;
  QX_WIRE_RECORD(FilesBody)
};

// Writes one file's content; BaseRev is the revision the write starts from, or null.
struct PutFileBody {
  NullableText Content;
  std::optional<std::int32_t> BaseRev;
  QX_WIRE_RECORD(PutFileBody)
};

// One changeset of an app; Files and Removed are counts.
struct ChangesetRow {
  NullableText Id;
  NullableText AppId;
  NullableText Name;
  NullableText Status;
  std::int32_t Files = 0;
  std::int32_t Removed = 0;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  QX_WIRE_RECORD(ChangesetRow)
};

// Exports a named changeset; here "files" maps paths to contents.
struct ExportChangesetBody {
  NullableText Name;
  TextMap Files;
  QX_WIRE_RECORD(ExportChangesetBody)
};

// Rolls changesets of an app up into a version.
struct RollupBody {
  NullableText AppId;
  TextList ChangesetIds;
  QX_WIRE_RECORD(RollupBody)
};

// The outcome of a roll-up.
struct RollupResultView {
  std::int32_t Version = 0;
  NullableText VersionId;
  NullableText StagingEnvironment;
  std::int32_t RolledUp = 0;
  TextList Warnings;
  QX_WIRE_RECORD(RollupResultView)
};

// One index to ensure on a collection.
struct SchemaIndexPlanView {
  NullableText Collection;
  NullableText Name;
  TextList Fields;
  bool Unique = false;
  QX_WIRE_RECORD(SchemaIndexPlanView)
};

// The difference of one entity; Renames is never null: missing or null, it is a new empty list.
struct SchemaEntityDiffView {
  NullableText Entity;
  bool IsNew = false;
  TextList AttributesAdded;
  TextList AttributesRemoved;
  TextList SuspectedRenames;
  bool OwnershipNewlyEnabled = false;
  TextList Renames = EmptyTextList();
  QX_WIRE_RECORD(SchemaEntityDiffView)
};

// The storage changes a promotion, release or update would make.
struct SchemaPlanView {
  TextList CollectionsToCreate;
  RecordList<SchemaIndexPlanView> IndexesToEnsure;
  RecordList<SchemaEntityDiffView> Entities;
  TextList EntitiesRemoved;
  TextList Warnings;
  QX_WIRE_RECORD(SchemaPlanView)
};

// Whether a connector is configured, its base address and the name of its authorisation header.
struct ConnectorConfigInfo {
  bool Configured = false;
  NullableText BaseUrl;
  NullableText AuthHeaderName;
  QX_WIRE_RECORD(ConnectorConfigInfo)
};

// Sets a connector's address, header name and secret; the secret travels only in JSON, never in the
// text form.
struct SetConnectorBody {
  NullableText BaseUrl;
  NullableText AuthHeaderName;
  NullableText Secret;
  QX_WIRE_RECORD(SetConnectorBody)
};

// The outcome of calling a connector.
struct ConnectorInvokeResult {
  std::int32_t Status = 0;
  bool Ok = false;
  NullableText Body;
  NullableText Error;
  QX_WIRE_RECORD(ConnectorInvokeResult)
};

// Whether the data connection is configured, and its database.
struct DataConnectionInfo {
  bool Configured = false;
  NullableText Database;
  QX_WIRE_RECORD(DataConnectionInfo)
};

}  // namespace platform_client
