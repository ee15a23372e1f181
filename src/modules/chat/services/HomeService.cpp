/*
 * Reads the chat store's lists and shapes them into rows and short texts ready to show on the home
 * page. The column and run queries await the store first, then filter, sort and count in memory,
 * so no result is kept between calls. Ages and details are worded by the static helpers at the
 * end, which need neither store nor clock.
 */
#include "modules/chat/services/HomeService.h"

#include <algorithm>
#include <unordered_map>

#include "base/Text.h"
#include "base/http/Uri.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/services/InvariantCollation.h"

namespace modules::chat {
namespace {

// The sort is stable, so items whose names compare equal keep the order the store gave them. Names
// may be null and go through TextOf before they are compared.
template <class Item>
void SortByName(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return InvariantCollation::Compare(TextOf(a.Name), TextOf(b.Name)) < 0;
  });
}

}  // namespace

HomeService::HomeService(std::shared_ptr<IChatStore> store, std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), clock_(std::move(clock)) {}

base::Task<HomeColumns> HomeService::ColumnsAsync(base::CancellationToken cancellation) {
  // The three lists are separate reads, one after another, so a chat may name a project that the
  // later list does not hold. The lookup below then leaves the project name empty.
  auto listingSessions = store_->ListSessionsAsync(cancellation);
  const auto sessionList = co_await std::move(listingSessions);
  auto listingProjects = store_->ListProjectsAsync(cancellation);
  const auto projectList = co_await std::move(listingProjects);
  auto listingAgents = store_->ListAgentsAsync(cancellation);
  const auto agentList = co_await std::move(listingAgents);
  const base::DateTime now = clock_->UtcNow();

  std::vector<ChatSessionHeader> sessions = sessionList ? *sessionList : std::vector<ChatSessionHeader>();
  // Newest first, so that the loop below can take the recent chats from the front.
  std::stable_sort(sessions.begin(), sessions.end(),
                   [](const auto& a, const auto& b) { return a.UpdatedUtc > b.UpdatedUtc; });
  std::vector<HomeSessionItem> pickUp;
  // Bounded by both counts: eight chats give five rows, three give three.
  for (std::size_t i = 0; i < sessions.size() && i < PickUpCount; ++i) {
    const ChatSessionHeader& session = sessions[i];
    std::string projectName;
    if (session.ProjectId)
      if (const auto project = FindById(projectList, *session.ProjectId)) projectName = TextOf(project->Name);
    const std::string title = base::IsBlank(TextOf(session.Title)) ? "Untitled chat" : *session.Title;
    // A chat in project "Site" with an age of three hours reads "Site · 3h"; without a project it
    // is just "3h".
    pickUp.push_back(
        HomeSessionItem{TextOf(session.Id), title, Join(projectName, Ago(Since(session.UpdatedUtc, now)))});
  }

  std::vector<HomeProjectItem> projects;
  if (projectList) {
    // One pass over the chats: counting them per project, project by project, was chats × projects.
    std::unordered_map<std::string, std::int64_t> chatsOf;
    // Counts over all the chats, not only those picked up above. Chats without a project are
    // skipped.
    for (const ChatSessionHeader& session : sessions)
      if (session.ProjectId) ++chatsOf[*session.ProjectId];
    for (const auto& project : *projectList) {
      const auto counted = project.Id ? chatsOf.find(*project.Id) : chatsOf.end();
      // A project without chats has no entry in the map, so a miss means zero.
      const std::int64_t chats = counted == chatsOf.end() ? 0 : counted->second;
      projects.push_back(HomeProjectItem{TextOf(project.Id), project.Name,
                                         std::to_string(chats) + (chats == 1 ? " chat" : " chats")});
    }
  }
  SortByName(projects);

  std::vector<HomeAgentItem> agents;
  if (agentList)
    for (const auto& agent : *agentList) agents.push_back(HomeAgentItem{TextOf(agent.Id), agent.Name});
  SortByName(agents);

  co_return HomeColumns{base::wire::MakeList(std::move(pickUp)), base::wire::MakeList(std::move(projects)),
                        base::wire::MakeList(std::move(agents))};
}

base::Task<HomeAway> HomeService::AwayAsync(std::optional<base::DateTime> lastVisitUtc,
                                            base::CancellationToken cancellation) {
  auto listing = store_->ListRunsAsync(cancellation);
  const auto all = co_await std::move(listing);
  std::vector<AgentRunData> runs;
  // Without a last visit, only runs still going are kept. The comparison is strict, so a finished
  // run updated at exactly the last visit is left out.
  if (all)
    for (const auto& run : *all)
      if (run.IsRunning() || (lastVisitUtc && run.UpdatedUtc > *lastVisitUtc)) runs.push_back(run);
  std::stable_sort(runs.begin(), runs.end(),
                   [](const auto& a, const auto& b) { return a.UpdatedUtc > b.UpdatedUtc; });

  std::string line;
  // Three runs with one unfinished read "3 runs · 1 still going"; with no runs the line stays
  // empty.
  if (!runs.empty()) {
    line = std::to_string(runs.size()) + (runs.size() == 1 ? " run" : " runs");
    const auto running =
        std::count_if(runs.begin(), runs.end(), [](const auto& run) { return run.IsRunning(); });
    if (running > 0) line += " \u00b7 " + std::to_string(running) + " still going";
  }
  auto loading = RunLookups::LoadAsync(store_, cancellation);
  RunLookups lookups = co_await std::move(loading);
  co_return HomeAway{base::wire::MakeList(std::move(runs)), std::move(line), std::move(lookups)};
}

// Asks the store on each call, where HomeColumns::AgentLabel searches a list already loaded; both
// use the same fallback text.
base::Task<std::string> HomeService::AgentLabelAsync(std::string agentId,
                                                     base::CancellationToken cancellation) {
  auto listing = store_->ListAgentsAsync(cancellation);
  const auto agents = co_await std::move(listing);
  const auto agent = FindById(agents, agentId);
  co_return agent && agent->Name ? *agent->Name : std::string("No agent");
}

std::optional<std::string> HomeService::ExplicitModel(const std::optional<std::string>& model) {
  if (!model || model->empty()) return std::nullopt;
  // The prefix covers both captions that ModelCaption makes up, "no models yet" and "no model", so
  // a caption passed back in is not taken for a model's name.
  if (base::StartsWith(*model, "no model", base::StringComparison::OrdinalIgnoreCase)) return std::nullopt;
  return model;
}

std::string HomeService::ModelCaption(const std::optional<std::vector<std::string>>& names,
                                      const std::optional<std::string>& model) {
  // An empty list is checked first, so it hides even a model that has been chosen.
  if (!names || names->empty()) return "no models yet";
  return model && !model->empty() ? *model : "no model";
}

std::string HomeService::EndpointLabel(const ChatSettingsData& settings) {
  if (!settings.Accounts || !settings.ActiveAccountId) return std::string();
  const auto account = FindById(settings.Accounts, *settings.ActiveAccountId);
  if (!account) return std::string();
  const std::string& baseUrl = TextOf(account->BaseUrl);
  const auto uri = base::http::Uri::TryParse(baseUrl);
  return uri ? uri->Authority() : baseUrl;
}

std::string HomeService::Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  return b.empty() ? a : a + " \u00b7 " + b;
}

std::string HomeService::Ago(base::TimeSpan span) {
  // The limits are tested from the shortest up and the divisions drop remainders: 59 minutes 59
  // seconds gives "59m", 47 hours "yesterday" and 48 hours "2 days". A negative span, from a time
  // ahead of the clock, also ends here as "now".
  if (span < base::TimeSpan::FromTicks(base::TimeSpan::TicksPerMinute)) return "now";
  if (span < base::TimeSpan::FromTicks(base::TimeSpan::TicksPerHour))
    return std::to_string(span.Ticks() / base::TimeSpan::TicksPerMinute) + "m";
  if (span < base::TimeSpan::FromTicks(base::TimeSpan::TicksPerDay))
    return std::to_string(span.Ticks() / base::TimeSpan::TicksPerHour) + "h";
  if (span < base::TimeSpan::FromTicks(2 * base::TimeSpan::TicksPerDay)) return "yesterday";
  return std::to_string(span.Ticks() / base::TimeSpan::TicksPerDay) + " days";
}

}  // namespace modules::chat
