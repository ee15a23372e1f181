/*
 * Sorts the platform's environment list for display and gives each type its short label.
 */
#include "modules/administration/services/EnvironmentsService.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace modules::administration {

EnvironmentsService::EnvironmentsService(std::shared_ptr<IEnvironmentAdmin> environments)
    : environments_(std::move(environments)) {
  base::ThrowIfNull(environments_, "environments");
}

base::Task<PlatformAnswer<AdminEnvironments>> EnvironmentsService::ListAsync(
    base::CancellationToken cancellation) {
  auto listing = environments_->ListAsync(std::move(cancellation));
  PlatformAnswer<AdminEnvironments> answer = co_await listing;
  if (!answer.IsAnswered()) co_return answer;
  // An answer without a value becomes an empty list, so the caller gets an answered, empty result.
  AdminEnvironments environments = answer.Value.value_or(AdminEnvironments{});
  std::stable_sort(environments.begin(), environments.end(),
                   [](const AdminEnvironment& a, const AdminEnvironment& b) {
                     // Compares enumerator values, so reordering the enum reorders the list. A Dev
                     // named "Zeta" comes before a Prod named "Alpha".
                     if (a.Type != b.Type) return a.Type < b.Type;
                     // A missing name compares as empty and so comes ahead of named environments
                     // of its type; stable_sort keeps equal names in the order received.
                     return base::CompareOrdinalIgnoreCase(a.Name.value_or(""), b.Name.value_or("")) < 0;
                   });
  co_return PlatformAnswer<AdminEnvironments>::Answered(std::move(environments));
}

std::string EnvironmentsService::Label(EnvironmentType type) {
  switch (type) {
    case EnvironmentType::Dev:
      return "dev";
    case EnvironmentType::Stg:
      return "stg";
    case EnvironmentType::Uat:
      return "uat";
    case EnvironmentType::Prod:
      return "prd";
    default:
      return "no type";
  }
}

}  // namespace modules::administration
