/*
 * Gives each identity, environment and security record its member table: the record's name and,
 * for each field, a name paired with a pointer to that member. Each Wire() builds its own table on
 * the first call and returns the same object from then on, so the tables can be asked for in any
 * order. A record that holds another, such as MeView, AssignBody or GraphStatusView, lists only
 * the outer field; the inner record's fields stand in the inner type's own table. Entries follow
 * the order in which the header declares the fields.
 */
#include "platform-client/IdentityRecords.h"

#include "base/wire/Member.h"

namespace platform_client {

using base::wire::Member;
using base::wire::RecordType;

// The functions below repeat this pattern. The quoted names are plain text that the compiler
// cannot check against the pointers beside them: renaming a field in the header breaks the pointer
// here but leaves the old string unnoticed. Swapping the pointers of two fields of the same type,
// such as Id and Name, would compile as well.
const RecordType<OrganisationView>& OrganisationView::Wire() {
  // Being local to the function, the table is built when first asked for, so it is ready even if
  // another static initialiser needs it. Threads that arrive together on the first call wait until
  // one of them has finished building it.
  static const RecordType<OrganisationView> type("OrganisationView",
                                                 {
                                                     Member("Id", &OrganisationView::Id),
                                                     Member("Name", &OrganisationView::Name),
                                                     Member("Reason", &OrganisationView::Reason),
                                                 });
  // The reference stays good until static objects are destroyed at program exit, so callers have
  // nothing to copy or free.
  return type;
}

// Organisation is optional, so a user without an organisation differs from one whose organisation
// has only null fields. The single entry stands for the whole nested record.
const RecordType<MeView>& MeView::Wire() {
  static const RecordType<MeView> type("MeView", {
                                                     Member("TenantId", &MeView::TenantId),
                                                     Member("UserId", &MeView::UserId),
                                                     Member("UserName", &MeView::UserName),
                                                     Member("Organisation", &MeView::Organisation),
                                                 });
  return type;
}

// RecentSolutions is a list of plain texts, not of solution records. Its entry looks like that of
// a single text because the pointer brings the field's type with it.
const RecordType<MakerPreferencesView>& MakerPreferencesView::Wire() {
  static const RecordType<MakerPreferencesView> type(
      "MakerPreferencesView", {
                                  Member("LastEnvironmentId", &MakerPreferencesView::LastEnvironmentId),
                                  Member("RecentSolutions", &MakerPreferencesView::RecentSolutions),
                              });
  return type;
}

// UrlIsDefault starts as false, so false alone does not prove that the platform sent the field.
const RecordType<EnvironmentSummary>& EnvironmentSummary::Wire() {
  static const RecordType<EnvironmentSummary> type(
      "EnvironmentSummary", {
                                Member("Id", &EnvironmentSummary::Id),
                                Member("Name", &EnvironmentSummary::Name),
                                Member("CreatedAt", &EnvironmentSummary::CreatedAt),
                                Member("DataTier", &EnvironmentSummary::DataTier),
                                Member("Type", &EnvironmentSummary::Type),
                                Member("Url", &EnvironmentSummary::Url),
                                Member("UrlIsDefault", &EnvironmentSummary::UrlIsDefault),
                                Member("UrlReason", &EnvironmentSummary::UrlReason),
                            });
  return type;
}

// The address is named DefaultUrl here but Url in EnvironmentSummary; the two tables cannot stand
// in for each other.
const RecordType<CreateEnvironmentBody>& CreateEnvironmentBody::Wire() {
  static const RecordType<CreateEnvironmentBody> type(
      "CreateEnvironmentBody", {
                                   Member("Name", &CreateEnvironmentBody::Name),
                                   Member("Type", &CreateEnvironmentBody::Type),
                                   Member("DefaultUrl", &CreateEnvironmentBody::DefaultUrl),
                               });
  return type;
}

// A record nobody has filled reads as enforcement off at version 0, which looks the same as an
// answer that holds exactly those values.
const RecordType<SecurityConfigView>& SecurityConfigView::Wire() {
  static const RecordType<SecurityConfigView> type(
      "SecurityConfigView", {
                                Member("Enforcement", &SecurityConfigView::Enforcement),
                                Member("BootstrapAdminOid", &SecurityConfigView::BootstrapAdminOid),
                                Member("ConfigVersion", &SecurityConfigView::ConfigVersion),
                            });
  return type;
}

// A body left as constructed carries false, so a caller who wants enforcement on must set the
// field before sending it.
const RecordType<EnforcementBody>& EnforcementBody::Wire() {
  static const RecordType<EnforcementBody> type("EnforcementBody",
                                                {
                                                    Member("Enforcement", &EnforcementBody::Enforcement),
                                                });
  return type;
}

// Path is a list of texts, while ParentId names just the one unit directly above; either may be
// null.
const RecordType<BusinessUnitView>& BusinessUnitView::Wire() {
  static const RecordType<BusinessUnitView> type("BusinessUnitView",
                                                 {
                                                     Member("Id", &BusinessUnitView::Id),
                                                     Member("Name", &BusinessUnitView::Name),
                                                     Member("ParentId", &BusinessUnitView::ParentId),
                                                     Member("Path", &BusinessUnitView::Path),
                                                 });
  return type;
}

// Id and Path appear only in BusinessUnitView; a creation request has no field for them.
const RecordType<CreateBusinessUnitBody>& CreateBusinessUnitBody::Wire() {
  static const RecordType<CreateBusinessUnitBody> type(
      "CreateBusinessUnitBody", {
                                    Member("Name", &CreateBusinessUnitBody::Name),
                                    Member("ParentId", &CreateBusinessUnitBody::ParentId),
                                });
  return type;
}

const RecordType<TeamView>& TeamView::Wire() {
  static const RecordType<TeamView> type("TeamView", {
                                                         Member("Id", &TeamView::Id),
                                                         Member("Name", &TeamView::Name),
                                                         Member("BusinessUnitId", &TeamView::BusinessUnitId),
                                                         Member("EntraGroupId", &TeamView::EntraGroupId),
                                                     });
  return type;
}

// The entries keep this record's own order. Copying the list from TeamView would put
// BusinessUnitId before EntraGroupId and change the order of the table.
const RecordType<CreateTeamBody>& CreateTeamBody::Wire() {
  static const RecordType<CreateTeamBody> type("CreateTeamBody",
                                               {
                                                   Member("Name", &CreateTeamBody::Name),
                                                   Member("EntraGroupId", &CreateTeamBody::EntraGroupId),
                                                   Member("BusinessUnitId", &CreateTeamBody::BusinessUnitId),
                                               });
  return type;
}

// Both AssignBody and AssignmentView hold this record, so a change to these entries affects the
// request and the view of an assignment alike.
const RecordType<RoleRefView>& RoleRefView::Wire() {
  static const RecordType<RoleRefView> type("RoleRefView", {
                                                               Member("Kind", &RoleRefView::Kind),
                                                               Member("Name", &RoleRefView::Name),
                                                               Member("AppId", &RoleRefView::AppId),
                                                               Member("RoleId", &RoleRefView::RoleId),
                                                           });
  return type;
}

// Role is optional: a body without a role is not the same as one whose role has four null fields.
const RecordType<AssignBody>& AssignBody::Wire() {
  static const RecordType<AssignBody> type("AssignBody",
                                           {
                                               Member("TeamId", &AssignBody::TeamId),
                                               Member("EnvironmentId", &AssignBody::EnvironmentId),
                                               Member("Role", &AssignBody::Role),
                                           });
  return type;
}

// The fields shared with AssignBody are listed again, not inherited, so a field added there must
// also be added here if assignments are to show it.
const RecordType<AssignmentView>& AssignmentView::Wire() {
  static const RecordType<AssignmentView> type("AssignmentView",
                                               {
                                                   Member("Id", &AssignmentView::Id),
                                                   Member("TeamId", &AssignmentView::TeamId),
                                                   Member("EnvironmentId", &AssignmentView::EnvironmentId),
                                                   Member("Role", &AssignmentView::Role),
                                               });
  return type;
}

const RecordType<EnvironmentGrantView>& EnvironmentGrantView::Wire() {
  static const RecordType<EnvironmentGrantView> type(
      "EnvironmentGrantView", {
                                  Member("TeamId", &EnvironmentGrantView::TeamId),
                                  Member("EnvironmentId", &EnvironmentGrantView::EnvironmentId),
                                  Member("Granted", &EnvironmentGrantView::Granted),
                              });
  return type;
}

// Revoked is a 64-bit number while Granted in EnvironmentGrantView is a flag, yet the entries are
// written alike. A result of 3 stays 3, and 0 is also the value before anything is read.
const RecordType<EnvironmentRevokeView>& EnvironmentRevokeView::Wire() {
  static const RecordType<EnvironmentRevokeView> type(
      "EnvironmentRevokeView", {
                                   Member("TeamId", &EnvironmentRevokeView::TeamId),
                                   Member("EnvironmentId", &EnvironmentRevokeView::EnvironmentId),
                                   Member("Revoked", &EnvironmentRevokeView::Revoked),
                               });
  return type;
}

// Serves as the type of GraphStatusView's Organisation field, so its Granted flag can appear
// inside a record that has a Granted flag of its own.
const RecordType<GraphPermissionView>& GraphPermissionView::Wire() {
  static const RecordType<GraphPermissionView> type(
      "GraphPermissionView", {
                                 Member("Permission", &GraphPermissionView::Permission),
                                 Member("Granted", &GraphPermissionView::Granted),
                                 Member("Detail", &GraphPermissionView::Detail),
                             });
  return type;
}

// MeView also has an entry named "Organisation", but there the type is OrganisationView. The
// pointer, not the string, decides which record is meant, so the entries must not be swapped
// between the tables.
const RecordType<GraphStatusView>& GraphStatusView::Wire() {
  static const RecordType<GraphStatusView> type("GraphStatusView",
                                                {
                                                    Member("Enabled", &GraphStatusView::Enabled),
                                                    Member("Granted", &GraphStatusView::Granted),
                                                    Member("Detail", &GraphStatusView::Detail),
                                                    Member("ConsentUrl", &GraphStatusView::ConsentUrl),
                                                    Member("Organisation", &GraphStatusView::Organisation),
                                                });
  return type;
}

// Groups has to be read together with Overage: when Overage is true, a group absent from the list
// may still be one the account belongs to.
const RecordType<InstallRoleBody>& InstallRoleBody::Wire() {
  static const RecordType<InstallRoleBody> type("InstallRoleBody",
                                                {
                                                    Member("Oid", &InstallRoleBody::Oid),
                                                    Member("Tid", &InstallRoleBody::Tid),
                                                    Member("Groups", &InstallRoleBody::Groups),
                                                    Member("Overage", &InstallRoleBody::Overage),
                                                });
  return type;
}

// The table's name is the bare "Row", without the enclosing class, and so it does not tell this
// Row from a nested type of the same name elsewhere. The same goes for "Answer" and "Status"
// below.
const RecordType<PlatformEnvironmentDirectory::Row>& PlatformEnvironmentDirectory::Row::Wire() {
  static const RecordType<PlatformEnvironmentDirectory::Row> type(
      "Row", {
                 Member("Id", &PlatformEnvironmentDirectory::Row::Id),
                 Member("Name", &PlatformEnvironmentDirectory::Row::Name),
                 Member("Type", &PlatformEnvironmentDirectory::Row::Type),
             });
  return type;
}

// Role is a single text here, not the RoleRefView that assignments carry.
const RecordType<PlatformInstallAccess::Answer>& PlatformInstallAccess::Answer::Wire() {
  static const RecordType<PlatformInstallAccess::Answer> type(
      "Answer", {
                    Member("Role", &PlatformInstallAccess::Answer::Role),
                });
  return type;
}

// Registered and Suspended are separate flags, and both start as false. A Status that was never
// filled therefore reads as neither registered nor suspended, with no code or message to explain
// it.
const RecordType<PlatformInstallGate::Status>& PlatformInstallGate::Status::Wire() {
  static const RecordType<PlatformInstallGate::Status> type(
      "Status", {
                    Member("Registered", &PlatformInstallGate::Status::Registered),
                    Member("Suspended", &PlatformInstallGate::Status::Suspended),
                    Member("Code", &PlatformInstallGate::Status::Code),
                    Member("Message", &PlatformInstallGate::Status::Message),
                });
  return type;
}

// An empty list still makes a table, so EmptyBody has a Wire() like the other records and differs
// only in having no field to name.
const RecordType<EmptyBody>& EmptyBody::Wire() {
  static const RecordType<EmptyBody> type("EmptyBody", {});
  return type;
}

const RecordType<NameBody>& NameBody::Wire() {
  static const RecordType<NameBody> type("NameBody", {
                                                         Member("Name", &NameBody::Name),
                                                     });
  return type;
}

// Shares the field name "Url" with EnvironmentSummary but carries nothing else, neither the
// default flag nor the reason.
const RecordType<UrlBody>& UrlBody::Wire() {
  static const RecordType<UrlBody> type("UrlBody", {
                                                       Member("Url", &UrlBody::Url),
                                                   });
  return type;
}

}  // namespace platform_client
