#pragma once

#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of apps, solutions, files, changesets, schema plans and connectors.
// An app with its currently published version, null while it has none.
struct AppView {
  QX_WIRE_RECORD(AppView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(NullableText, CurrentPublishedVersionId);
};

// The same four members as AppView, a distinct record.
struct AppRow {
  QX_WIRE_RECORD(AppRow);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(NullableText, CurrentPublishedVersionId);
};

// The same four members as AppView, a distinct record.
struct AppSummary {
  QX_WIRE_RECORD(AppSummary);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(NullableText, CurrentPublishedVersionId);
};

// Names a new app and its environment.
struct CreateAppBody {
  QX_WIRE_RECORD(CreateAppBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, EnvironmentId);
};

// The app as created; its member order differs from AppView's.
struct CreatedAppView {
  QX_WIRE_RECORD(CreatedAppView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, EnvironmentId);
  QX_MEMBER(NullableText, Name);
};

// One entity of an app's contents.
struct EntityContentView {
  QX_WIRE_RECORD(EntityContentView);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(std::int32_t, Attributes) = 0;
  QX_MEMBER(TextList, Lists);
  QX_MEMBER(NullableText, Ownership);
};

// What an app version contains.
struct AppContentsView {
  QX_WIRE_RECORD(AppContentsView);
  QX_MEMBER(NullableText, App);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(std::optional<std::int32_t>, Version);
  QX_MEMBER(TextList, Forms);
  QX_MEMBER(RecordList<EntityContentView>, Entities);
  QX_MEMBER(TextList, Roles);
  QX_MEMBER(TextList, Connectors);
};

// A solution.
struct PlatformSolutionView {
  QX_WIRE_RECORD(PlatformSolutionView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(base::DateTime, UpdatedAt);
  QX_MEMBER(NullableText, UpdatedBy);
};

// A workspace named by a slug.
struct WorkspaceView {
  QX_WIRE_RECORD(WorkspaceView);
  QX_MEMBER(NullableText, Slug);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, SolutionId);
  QX_MEMBER(TextList, Apps);
};

// One file of a solution at a revision.
struct SolutionFileView {
  QX_WIRE_RECORD(SolutionFileView);
  QX_MEMBER(NullableText, Path);
  QX_MEMBER(NullableText, Content);
  QX_MEMBER(std::int32_t, Rev) = 0;
  QX_MEMBER(base::DateTime, UpdatedAt);
  QX_MEMBER(NullableText, UpdatedBy);
};

// Files as a map from path to content.
struct FilesBody {
  QX_WIRE_RECORD(FilesBody);
  QX_MEMBER(TextMap, Files);
};

// Writes one file's content; BaseRev is the revision the write starts from, or null.
struct PutFileBody {
  QX_WIRE_RECORD(PutFileBody);
  QX_MEMBER(NullableText, Content);
  QX_MEMBER(std::optional<std::int32_t>, BaseRev);
};

// One changeset of an app; Files and Removed are counts.
struct ChangesetRow {
  QX_WIRE_RECORD(ChangesetRow);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Status);
  QX_MEMBER(std::int32_t, Files) = 0;
  QX_MEMBER(std::int32_t, Removed) = 0;
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
};

// Exports a named changeset; here "files" maps paths to contents.
struct ExportChangesetBody {
  QX_WIRE_RECORD(ExportChangesetBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(TextMap, Files);
};

// Rolls changesets of an app up into a version.
struct RollupBody {
  QX_WIRE_RECORD(RollupBody);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(TextList, ChangesetIds);
};

// The outcome of a roll-up.
struct RollupResultView {
  QX_WIRE_RECORD(RollupResultView);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(NullableText, VersionId);
  QX_MEMBER(NullableText, StagingEnvironment);
  QX_MEMBER(std::int32_t, RolledUp) = 0;
  QX_MEMBER(TextList, Warnings);
};

// One index to ensure on a collection.
struct SchemaIndexPlanView {
  QX_WIRE_RECORD(SchemaIndexPlanView);
  QX_MEMBER(NullableText, Collection);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(TextList, Fields);
  QX_MEMBER(bool, Unique) = false;
};

// The difference of one entity; Renames is never null: missing or null, it is a new empty list.
struct SchemaEntityDiffView {
  QX_WIRE_RECORD(SchemaEntityDiffView);
  QX_MEMBER(NullableText, Entity);
  QX_MEMBER(bool, IsNew) = false;
  QX_MEMBER(TextList, AttributesAdded);
  QX_MEMBER(TextList, AttributesRemoved);
  QX_MEMBER(TextList, SuspectedRenames);
  QX_MEMBER(bool, OwnershipNewlyEnabled) = false;
  QX_MEMBER(TextList, Renames, NullKeepsDefault()) = EmptyTextList();
};

// The storage changes a promotion, release or update would make.
struct SchemaPlanView {
  QX_WIRE_RECORD(SchemaPlanView);
  QX_MEMBER(TextList, CollectionsToCreate);
  QX_MEMBER(RecordList<SchemaIndexPlanView>, IndexesToEnsure);
  QX_MEMBER(RecordList<SchemaEntityDiffView>, Entities);
  QX_MEMBER(TextList, EntitiesRemoved);
  QX_MEMBER(TextList, Warnings);
};

// Whether a connector is configured, its base address and the name of its authorisation header.
struct ConnectorConfigInfo {
  QX_WIRE_RECORD(ConnectorConfigInfo);
  QX_MEMBER(bool, Configured) = false;
  QX_MEMBER(NullableText, BaseUrl);
  QX_MEMBER(NullableText, AuthHeaderName);
};

// Sets a connector's address, header name and secret; the secret travels only in JSON, never in the
// text form.
struct SetConnectorBody {
  QX_WIRE_RECORD(SetConnectorBody);
  QX_MEMBER(NullableText, BaseUrl);
  QX_MEMBER(NullableText, AuthHeaderName);
  QX_MEMBER(NullableText, Secret, NotInText());
};

// The outcome of calling a connector.
struct ConnectorInvokeResult {
  QX_WIRE_RECORD(ConnectorInvokeResult);
  QX_MEMBER(std::int32_t, Status) = 0;
  QX_MEMBER(bool, Ok) = false;
  QX_MEMBER(NullableText, Body);
  QX_MEMBER(NullableText, Error);
};

// Whether the data connection is configured, and its database.
struct DataConnectionInfo {
  QX_WIRE_RECORD(DataConnectionInfo);
  QX_MEMBER(bool, Configured) = false;
  QX_MEMBER(NullableText, Database);
};

}  // namespace platform_client

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(platform_client::AppView);
QX_WIRE_DESCRIBED_ONCE(platform_client::AppRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::AppSummary);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreateAppBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreatedAppView);
QX_WIRE_DESCRIBED_ONCE(platform_client::EntityContentView);
QX_WIRE_DESCRIBED_ONCE(platform_client::AppContentsView);
QX_WIRE_DESCRIBED_ONCE(platform_client::PlatformSolutionView);
QX_WIRE_DESCRIBED_ONCE(platform_client::WorkspaceView);
QX_WIRE_DESCRIBED_ONCE(platform_client::SolutionFileView);
QX_WIRE_DESCRIBED_ONCE(platform_client::FilesBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::PutFileBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::ChangesetRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::ExportChangesetBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::RollupBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::RollupResultView);
QX_WIRE_DESCRIBED_ONCE(platform_client::SchemaIndexPlanView);
QX_WIRE_DESCRIBED_ONCE(platform_client::SchemaEntityDiffView);
QX_WIRE_DESCRIBED_ONCE(platform_client::SchemaPlanView);
QX_WIRE_DESCRIBED_ONCE(platform_client::ConnectorConfigInfo);
QX_WIRE_DESCRIBED_ONCE(platform_client::SetConnectorBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::ConnectorInvokeResult);
QX_WIRE_DESCRIBED_ONCE(platform_client::DataConnectionInfo);
