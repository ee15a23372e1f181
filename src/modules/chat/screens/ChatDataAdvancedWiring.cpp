/*
 * Connects the data and sync, advanced and JSON parts of the settings page to the settings in the
 * composition state. Bind fills the controls and then subscribes the handlers. An edit is gathered
 * from the controls into a values struct, turned into a new settings copy by SettingsEdits and
 * handed to SaveEdited. Diagnostics and the JSON viewer do their slow work on the pool and finish
 * in a landing callback, while accepted JSON is saved and then pushed out to the panes and the
 * page.
 */
#include "modules/chat/screens/ChatDataAdvancedWiring.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/JsonValue.h"
#include "base/NumberFormat.h"
#include "base/Task.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/formats/SettingsDocument.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatSettingsSaving.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/settings/AdvancedSettingsVersion.h"
#include "modules/chat/screens/settings/ChatAdvancedSettings.h"
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"
#include "modules/chat/screens/settings/ChatJsonSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/services/DiagnosticsReport.h"
#include "modules/chat/services/SettingsEdits.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "modules/chat/services/SettingsService.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using State = std::shared_ptr<ChatCompositionState>;

// The three handlers that change settings all end here. The edited copy is taken by value, so a
// caller can build it from s.Settings without touching the original.
void SaveEdited(ChatCompositionState& s, ChatSettingsData edited) {
  ChatSettingsSaving::Save(s, std::move(edited));
}

void FillDataSync(ChatCompositionState& s) {
  ChatDataSyncSettings& data = s.SettingsPage->DataSync();
  data.ShowConnection(std::nullopt);
  data.DataFolderBox()->SetText(s.ChatDir);
  data.ShowRetention(s.Settings.KeepSessionDays, s.Settings.AttachmentCacheMb);
  data.GroundingToggle()->SetIsOn(s.Settings.GroundingEnabled);
  data.SyncToggle()->SetIsOn(s.Settings.SyncToLudrin);
  data.ShowStorageStatus("\u00B7 no connection configured", false);
  using G = tirsane::IconGlyph;
  data.ShowCorpora({{"Tirsane.Library docs", "indexed", G::Document},
                    {"layout-contract.md", "indexed", G::Document},
                    {"Linked folders (per session)", "on demand", G::Folder}});
  data.IndexStatus()->SetState("index stale");
  data.IndexStatus()->SetDetail("\u00B7 not rebuilt this session");
  data.IndexStatus()->SetIsOk(false);
}

void FillAdvanced(ChatCompositionState& s) {
  ChatAdvancedSettings& advanced = s.SettingsPage->Advanced();
  const ChatSettingsData& settings = s.Settings;
  advanced.RawLogging()->SetIsOn(settings.LogRawTraffic);
  advanced.StreamTimings()->SetIsOn(settings.KeepStreamTimings);
  advanced.TrustPinned()->SetIsOn(settings.TrustPinnedLudrinCertificate);
  // An unset level shows as "Information", and the next advanced edit reads that word back from
  // the box as the level's text.
  advanced.LogLevelBox()->SetText(settings.LogLevel.value_or("Information"));
  advanced.KeepLogsBox()->SetText(std::to_string(settings.KeepLogsDays) + " days");
  advanced.RequestTimeoutBox()->SetText(std::to_string(settings.RequestTimeoutSeconds));
  advanced.ProbeIntervalBox()->SetText(std::to_string(settings.ServerProbeSeconds));
  // The page may have no toggle for an experiment; its setting is then simply not shown.
  if (auto t = advanced.ExperimentFor("splitView")) t->SetIsOn(settings.ExperimentSplitView);
  if (auto t = advanced.ExperimentFor("inlineFormRendering"))
    t->SetIsOn(settings.ExperimentInlineFormRendering);
  if (auto t = advanced.ExperimentFor("voiceInput")) t->SetIsOn(settings.ExperimentVoiceInput);
}

// Reads all four controls whichever one changed. The two limits go on as typed, and
// SettingsEdits::DataSync gets the current settings beside them.
void OnDataSyncChanged(ChatCompositionState& s) {
  ChatDataSyncSettings& data = s.SettingsPage->DataSync();
  DataSyncValues values{.Grounding = data.GroundingToggle()->IsOn(),
                        .SyncToLudrin = data.SyncToggle()->IsOn(),
                        .KeepSessionDaysText = data.KeepSessionsBox()->Text(),
                        .CacheLimitMbText = data.CacheLimitBox()->Text()};
  SaveEdited(s, SettingsEdits::DataSync(s.Settings, values, s.UtcNow()));
}

// Keeps "no such toggle" apart from "switched off": a page without a voiceInput toggle gives
// nullopt, one with it off gives false. Folding the two together would make a missing toggle look
// like the user's choice.
std::optional<bool> ExperimentState(const ChatAdvancedSettings& advanced, const std::string& key) {
  auto toggle = advanced.ExperimentFor(key);
  return toggle ? std::optional<bool>(toggle->IsOn()) : std::nullopt;
}

void OnAdvancedChanged(ChatCompositionState& s) {
  ChatAdvancedSettings& advanced = s.SettingsPage->Advanced();
  AdvancedValues values{.LogRawTraffic = advanced.RawLogging()->IsOn(),
                        .KeepStreamTimings = advanced.StreamTimings()->IsOn(),
                        .LogLevelText = advanced.LogLevelBox()->Text(),
                        .RequestTimeoutText = advanced.RequestTimeoutBox()->Text(),
                        .ServerProbeText = advanced.ProbeIntervalBox()->Text(),
                        .TrustPinnedCertificate = advanced.TrustPinned()->IsOn(),
                        .SplitView = ExperimentState(advanced, "splitView"),
                        .InlineFormRendering = ExperimentState(advanced, "inlineFormRendering"),
                        .VoiceInput = ExperimentState(advanced, "voiceInput")};
  SaveEdited(s, SettingsEdits::Advanced(s.Settings, values, s.UtcNow()));
}

void OnClearCache(ChatCompositionState& s) {
  const std::int64_t bytes = SettingsMaintenanceService::ClearAttachmentCache(s.ChatDir);
  // Bytes are divided by 1024 * 1024 as a double, so a fraction survives: 2621440 bytes come out
  // as 2.5.
  const std::string megabytes = base::Format(static_cast<double>(bytes) / 1048576.0, "0.#");
  s.SettingsPage->DataSync().ShowStorageStatus("\u00B7 cleared " + megabytes + " MB of cached attachments",
                                               true);
}

// Answers from the options alone; no server is contacted, and the status is never shown as a
// success.
void OnTestStorage(ChatCompositionState& s) {
  ChatDataSyncSettings& data = s.SettingsPage->DataSync();
  data.ShowStorageStatus(s.Options.RemoteEnabled() ? "\u00B7 nothing configured to test"
                                                   : "\u00B7 isolated data directory \u2014 remote disabled",
                         false);
}

void OnOpenLogFolder(const ChatCompositionState& s) {
  // The folder opened is the chat folder itself. OpenExternal does nothing without a launcher and
  // reports a failed one in a message box.
  s.OpenExternal(s.ChatDir);
}

// How many chats, agents and projects the store holds, for the diagnostics.
struct StoredCounts {
  std::int64_t Sessions = 0;
  std::int64_t Agents = 0;
  std::int64_t Projects = 0;
};

// Store and token are taken by value because the coroutine can outlive the call that started it;
// references could dangle after the first suspension. The three lists are read one after another,
// each with the same token, and a list that comes back empty-handed counts as 0. An exception from
// any read ends the task, and the caller then copies no partial report.
base::Task<StoredCounts> CountStoredAsync(std::shared_ptr<IChatStore> store, base::CancellationToken stop) {
  StoredCounts counts;
  auto chats = store->ListSessionsAsync(stop);
  const auto sessions = co_await std::move(chats);
  counts.Sessions = sessions ? static_cast<std::int64_t>(sessions->size()) : 0;
  auto listedAgents = store->ListAgentsAsync(stop);
  const auto agents = co_await std::move(listedAgents);
  counts.Agents = agents ? static_cast<std::int64_t>(agents->size()) : 0;
  auto listedProjects = store->ListProjectsAsync(stop);
  const auto projects = co_await std::move(listedProjects);
  counts.Projects = projects ? static_cast<std::int64_t>(projects->size()) : 0;
  co_return counts;
}

// The counts read every chat: on the pool, and the report reaches the clipboard when they land, the
// latest click's. A read that fails says why over the page and copies nothing.
void OnCopyDiagnostics(const State& state) {
  ChatCompositionState& s = *state;
  // The work on the pool captures only the store, not the state, whose fields the frame thread may
  // change meanwhile. The source is kept in DiagnosticsRead, which is also what FinishForClose
  // cancels.
  application::ReadThenLand<StoredCounts>(
      state, &ChatCompositionState::DiagnosticsRead,
      {tirsane::FrameOf(*s.SettingsPage, s.Dispatcher), s.Work.get(), "the diagnostics"},
      [store = s.Store](base::CancellationToken stop) { return CountStoredAsync(store, stop); },
      [](const State& held, const base::Task<StoredCounts>& landed) {
        // The page may have left its scene while the counts were read. There is then neither a
        // clipboard nor a place for a message, and the result is dropped.
        tirsane::UiScene* scene = held->SettingsPage ? held->SettingsPage->Scene() : nullptr;
        if (!scene) return;
        if (!landed.IsCompletedSuccessfully()) {
          tirsane::MessageBox::Show(
              *scene, "Diagnostics not copied",
              base::ErrorSentence::Of("The chats could not be counted", landed.Exception()));
          return;
        }
        const StoredCounts& counts = landed.Result();
        const std::string report =
            DiagnosticsReport::Compose(AdvancedSettingsVersion::VersionLine(), "local only", counts.Sessions,
                                       counts.Agents, counts.Projects, held->ChatDir, held->UtcNow());
        if (scene->Clipboard()) scene->Clipboard()->SetText(report);
      });
}

// Only problems marked as errors are counted: one error and two others give 1. Whether the text
// can be saved is the parse's own answer, not derived from that count. It runs on the pool for the
// viewer's first text and again through the validator Bind sets.
JsonValidation Validate(const ChatSettingsData& settings, const std::string& text) {
  base::JsonValue extras;
  const SettingsParse parse = SettingsDocument::Parse(text, settings, extras);
  std::int32_t errors = 0;
  for (const SettingsProblem& problem : parse.Problems)
    if (problem.IsError) ++errors;
  return {parse.CanSave(), errors};
}

// A large settings document costs seconds to write out and parse back: both on the pool, the viewer
// filled when they land, the latest click's.
void OnJsonRequested(const State& state) {
  ChatCompositionState& s = *state;
  // The settings are copied while the call is being made, before the pool starts, so writing and
  // checking use the same values even if an edit is saved meanwhile.
  application::ReadThenLand<std::shared_ptr<ChatJsonSettings::Shown>>(
      state, &ChatCompositionState::JsonRead,
      {tirsane::FrameOf(*s.SettingsPage, s.Dispatcher), s.Work.get(), "the settings document"},
      [settings = std::make_shared<const ChatSettingsData>(s.Settings)](base::CancellationToken) {
        std::string text = SettingsDocument::ToJson(*settings);
        const JsonValidation validation = Validate(*settings, text);
        // Held by pointer, so that the frame moves it into the viewer rather than copying it.
        return std::make_shared<ChatJsonSettings::Shown>(
            ChatJsonSettings::Prepare(std::move(text), validation));
      },
      [](const State& held, const base::Task<std::shared_ptr<ChatJsonSettings::Shown>>& landed) {
        if (!held->SettingsPage) return;
        if (!landed.IsCompletedSuccessfully()) {
          if (tirsane::UiScene* scene = held->SettingsPage->Scene())
            tirsane::MessageBox::Show(
                *scene, "Settings",
                base::ErrorSentence::Of("The settings document could not be made", landed.Exception()));
          return;
        }
        // Moves the contents out from behind the shared pointer, leaving the landed result hollow,
        // so it can be read only this once.
        held->SettingsPage->Json().SetJsonText(std::move(*landed.Result()));
      });
}

// Nothing is saved here. Text that yields no settings gives nullopt; otherwise the extras found by
// the parse are passed back to ToJson, so that formatting does not lose them.
std::optional<std::string> FormatJson(const ChatCompositionState& s, const std::string& text) {
  base::JsonValue extras;
  const SettingsParse parse = SettingsDocument::Parse(text, s.Settings, extras);
  if (!parse.Settings) return std::nullopt;
  return SettingsDocument::ToJson(*parse.Settings, &extras);
}

// Parses the text again rather than relying on an earlier validation, and leaves everything as it
// was when no settings come out.
void OnJsonAccepted(ChatCompositionState& s, const std::string& text) {
  base::JsonValue extras;
  SettingsParse parse = SettingsDocument::Parse(text, s.Settings, extras);
  if (!parse.Settings) return;
  ChatSettingsData accepted = *parse.Settings;
  // The time of acceptance replaces whatever time the text carried.
  accepted.UpdatedUtc = s.UtcNow();
  // Has to come before the rest: the theme, the panes and the page are all updated from
  // s.Settings, not from the local copy.
  SaveEdited(s, std::move(accepted));
  // The panes and the page follow the stored document; the page's controls, which still hold the values
  // from before the edit, are refilled from it rather than saved over it.
  s.ApplyTheme();
  if (s.Workbench) {
    for (const auto& pane : {s.Workbench->FirstPane(), s.Workbench->SecondPane()}) {
      if (!pane) continue;
      pane->SetFontScale(s.Settings.FontScale);
      pane->SetDensity(ChatDensity::Of(s.Settings));
      pane->SetReadingWidth(s.Settings.ReadingWidth);
      const std::string model = s.Settings.DefaultModel.value_or("");
      // No default model leaves the pane on the one it has, and an equal one is skipped, so the
      // picker is synced only on a real change. The system prompt below differs: an absent one
      // clears the pane's.
      if (!model.empty() && model != pane->Model()) {
        pane->SetModel(model);
        pane->SyncModelPicker();
      }
      pane->SetSystemPrompt(s.Settings.SystemPrompt.value_or(""));
    }
  }
  // Comes last, so the page is refilled once the new settings are stored and applied.
  if (s.RefreshSettingsPage) s.RefreshSettingsPage();
}

}  // namespace

// Needs s.SettingsPage to be set already, as it is used without a check.
void ChatDataAdvancedWiring::Bind(const State& state) {
  ChatCompositionState& s = *state;
  ChatSettingsPage& page = *s.SettingsPage;
  // Filling comes before subscribing, so that setting the controls does not reach the handlers
  // added below as if the user had edited them.
  FillDataSync(s);
  FillAdvanced(s);
  // The state owns the page, so a handler holding the state by shared pointer would close a cycle.
  // Those given this plain pointer count on the state being alive whenever the page calls them.
  ChatCompositionState* raw = state.get();
  page.DataSyncChanged.Subscribe([raw] { OnDataSyncChanged(*raw); });
  page.ClearCacheRequested.Subscribe([raw] { OnClearCache(*raw); });
  page.TestStorageConnectionRequested.Subscribe([raw] { OnTestStorage(*raw); });
  page.AdvancedChanged.Subscribe([raw] { OnAdvancedChanged(*raw); });
  page.OpenLogFolderRequested.Subscribe([raw] { OnOpenLogFolder(*raw); });
  // A copy or JSON request outlasts its click, so the handler needs shared ownership to pass on;
  // it locks a weak pointer for that and does nothing once the state is gone.
  page.CopyDiagnosticsRequested.Subscribe([weak = std::weak_ptr<ChatCompositionState>(state)] {
    if (auto held = weak.lock()) OnCopyDiagnostics(held);
  });
  page.JsonRequested.Subscribe([weak = std::weak_ptr<ChatCompositionState>(state)] {
    if (auto held = weak.lock()) OnJsonRequested(held);
  });
  // Reads the settings at each call, so text is checked against the current ones, not those of the
  // time of binding.
  page.Json().SetJsonValidator([raw](const std::string& text) { return Validate(raw->Settings, text); });
  page.Json().SetJsonFormatter([raw](const std::string& text) { return FormatJson(*raw, text); });
  std::weak_ptr<ChatCompositionState> weak = state;
  page.JsonAccepted.Subscribe([weak](const std::string& text) {
    // The lock also keeps the state alive until OnJsonAccepted has finished refreshing the page.
    if (auto locked = weak.lock()) OnJsonAccepted(*locked, text);
  });
}

}  // namespace modules::chat
