// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "platform-client/AppRecords.h"
#include "platform-client/IdentityRecords.h"
#include "platform-client/MakerClient.h"
#include "platform-client/ReleaseRecords.h"

// The entries name their records in full from the global namespace, and a record's header has to
// be included above before its entry can compile. A record that a header declares with
// QX_WIRE_DESCRIBED_ONCE needs its entry here, because other sources rely on the table compiled in
// this one. Keep one entry for each record.
QX_WIRE_DESCRIBE(platform_client::AppView);
QX_WIRE_DESCRIBE(platform_client::AppRow);
QX_WIRE_DESCRIBE(platform_client::AppSummary);
QX_WIRE_DESCRIBE(platform_client::CreateAppBody);
QX_WIRE_DESCRIBE(platform_client::CreatedAppView);
QX_WIRE_DESCRIBE(platform_client::EntityContentView);
QX_WIRE_DESCRIBE(platform_client::AppContentsView);
QX_WIRE_DESCRIBE(platform_client::PlatformSolutionView);
QX_WIRE_DESCRIBE(platform_client::WorkspaceView);
QX_WIRE_DESCRIBE(platform_client::SolutionFileView);
QX_WIRE_DESCRIBE(platform_client::FilesBody);
QX_WIRE_DESCRIBE(platform_client::PutFileBody);
QX_WIRE_DESCRIBE(platform_client::ChangesetRow);
QX_WIRE_DESCRIBE(platform_client::ExportChangesetBody);
QX_WIRE_DESCRIBE(platform_client::RollupBody);
QX_WIRE_DESCRIBE(platform_client::RollupResultView);
QX_WIRE_DESCRIBE(platform_client::SchemaIndexPlanView);
QX_WIRE_DESCRIBE(platform_client::SchemaEntityDiffView);
QX_WIRE_DESCRIBE(platform_client::SchemaPlanView);
QX_WIRE_DESCRIBE(platform_client::ConnectorConfigInfo);
QX_WIRE_DESCRIBE(platform_client::SetConnectorBody);
QX_WIRE_DESCRIBE(platform_client::ConnectorInvokeResult);
QX_WIRE_DESCRIBE(platform_client::DataConnectionInfo);
QX_WIRE_DESCRIBE(platform_client::OrganisationView);
QX_WIRE_DESCRIBE(platform_client::MeView);
QX_WIRE_DESCRIBE(platform_client::MakerPreferencesView);
// The element type of the list that SecurityAdminClient::ListEnvironmentsAsync reads. That method
// copies the records out of the list, so its callers hold plain values.
QX_WIRE_DESCRIBE(platform_client::EnvironmentSummary);
QX_WIRE_DESCRIBE(platform_client::CreateEnvironmentBody);
QX_WIRE_DESCRIBE(platform_client::SecurityConfigView);
// The body that SecurityAdminClient::SetEnforcementAsync writes, so its table decides the JSON
// sent to "security/config": a true flag goes out as {"enforcement":true}.
QX_WIRE_DESCRIBE(platform_client::EnforcementBody);
QX_WIRE_DESCRIBE(platform_client::BusinessUnitView);
QX_WIRE_DESCRIBE(platform_client::CreateBusinessUnitBody);
QX_WIRE_DESCRIBE(platform_client::TeamView);
QX_WIRE_DESCRIBE(platform_client::CreateTeamBody);
QX_WIRE_DESCRIBE(platform_client::RoleRefView);
QX_WIRE_DESCRIBE(platform_client::AssignBody);
QX_WIRE_DESCRIBE(platform_client::AssignmentView);
QX_WIRE_DESCRIBE(platform_client::EnvironmentGrantView);
QX_WIRE_DESCRIBE(platform_client::EnvironmentRevokeView);
QX_WIRE_DESCRIBE(platform_client::GraphPermissionView);
QX_WIRE_DESCRIBE(platform_client::GraphStatusView);
QX_WIRE_DESCRIBE(platform_client::InstallRoleBody);
// This record and the next two are nested in classes and are named through them. The enclosing
// class must therefore be fully defined by an include above; a forward declaration would not do.
QX_WIRE_DESCRIBE(platform_client::PlatformEnvironmentDirectory::Row);
QX_WIRE_DESCRIBE(platform_client::PlatformInstallAccess::Answer);
QX_WIRE_DESCRIBE(platform_client::PlatformInstallGate::Status);
QX_WIRE_DESCRIBE(platform_client::EmptyBody);
QX_WIRE_DESCRIBE(platform_client::NameBody);
QX_WIRE_DESCRIBE(platform_client::UrlBody);
// Nested in MakerClient, as is the next record, so this source needs the full definition of that
// class and not only the plain record headers.
QX_WIRE_DESCRIBE(platform_client::MakerClient::HealthView);
QX_WIRE_DESCRIBE(platform_client::MakerClient::ExportedChangesetView);
QX_WIRE_DESCRIBE(platform_client::VersionSummary);
QX_WIRE_DESCRIBE(platform_client::PublishedVersionView);
QX_WIRE_DESCRIBE(platform_client::PromoteBody);
QX_WIRE_DESCRIBE(platform_client::PromoteResultView);
QX_WIRE_DESCRIBE(platform_client::ReleaseEntryView);
QX_WIRE_DESCRIBE(platform_client::ReleaseView);
QX_WIRE_DESCRIBE(platform_client::PromoteReleaseBody);
QX_WIRE_DESCRIBE(platform_client::ReleaseAppResult);
QX_WIRE_DESCRIBE(platform_client::ReleasePromoteResult);
QX_WIRE_DESCRIBE(platform_client::ProductRow);
QX_WIRE_DESCRIBE(platform_client::CreateProductBody);
QX_WIRE_DESCRIBE(platform_client::PackageRow);
QX_WIRE_DESCRIBE(platform_client::ShipBody);
QX_WIRE_DESCRIBE(platform_client::ShipResultView);
QX_WIRE_DESCRIBE(platform_client::ChannelReleaseView);
QX_WIRE_DESCRIBE(platform_client::InstalledVersionView);
QX_WIRE_DESCRIBE(platform_client::ProductUpdateStatus);
QX_WIRE_DESCRIBE(platform_client::ApplyUpdateBody);
QX_WIRE_DESCRIBE(platform_client::ProductUpdateResult);
QX_WIRE_DESCRIBE(platform_client::AdoptionVersionView);
QX_WIRE_DESCRIBE(platform_client::AdoptionRow);
QX_WIRE_DESCRIBE(platform_client::ChannelKeyRow);
QX_WIRE_DESCRIBE(platform_client::MintKeyBody);
QX_WIRE_DESCRIBE(platform_client::MintedChannelKey);
