/*
 * Keeps three things in step: the controls of the settings page, the Settings held in the
 * composition state, and the live chat panes. Refresh copies the settings into the controls and
 * binds the page's events; a change event then reads its group of controls back into a values
 * struct, has SettingsEdits build the edited settings, pushes them to the panes and hands them to
 * ChatSettingsSaving. Attach has to run before Refresh, because it puts the page into the state.
 * Export, reset and theme switches finish in later callbacks, which hold the state weakly and do
 * nothing once it is gone.
 */
#include "modules/chat/screens/ChatSettingsWiring.h"

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Task.h"
#include "base/Text.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/contracts/AdvancedSettings.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/screens/ChatAccountsWiring.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatDataAdvancedWiring.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatSettingsSaving.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/settings/ChatAgentsToolsSettings.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatComposerSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/services/SettingsEdits.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "modules/chat/services/SettingsService.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

using State = std::shared_ptr<ChatCompositionState>;

// Returns the open panes, first before second, or an empty list before the workbench exists. The
// list shares ownership, so a pane stays alive while a caller loops over it.
std::vector<std::shared_ptr<ChatPanel>> PanesOf(const ChatCompositionState& s) {
  std::vector<std::shared_ptr<ChatPanel>> panes;
  if (!s.Workbench) return panes;
  if (s.Workbench->FirstPane()) panes.push_back(s.Workbench->FirstPane());
  if (s.Workbench->SecondPane()) panes.push_back(s.Workbench->SecondPane());
  return panes;
}

// Unset, the motion preference decides, and this platform's preference never asks for less motion.
bool ReducedMotion(const ChatSettingsData& settings) {
  return settings.ReduceMotion.value_or(false);
}

// Takes the settings by value because callers pass s.Settings itself, which Save assigns again;
// the copy keeps source and target apart.
void Replace(ChatCompositionState& s, ChatSettingsData edited) {
  ChatSettingsSaving::Save(s, std::move(edited));
}

// Exports on the pool; what it did is said on the frame, in a message over the settings page.
base::Task<> ExportAsync(std::weak_ptr<ChatCompositionState> weak,
                         std::shared_ptr<SettingsMaintenanceService> maintenance,
                         std::shared_ptr<tirsane::FrameDispatcher> frame, std::string path) {
  // Every chat is read for the export: started on the pool, so the frame that chose the file draws on.
  base::Task<SettingsMaintenanceService::Exported> exporting =
      base::Run([maintenance, path] { return maintenance->ExportSessionsAsync(path); });
  // Declared outside the try so that success and failure leave by the same posted message below.
  std::string sentence;
  bool exported = false;
  try {
    // Not back on the frame: the sentence is posted to it below, and a frame waiting for the export's end
    // (the close, a test) must not hold up the very continuation it waits for.
    const SettingsMaintenanceService::Exported done = co_await exporting.ConfigureAwait(false);
    // A count of 1 to a.json reads "Exported 1 session to 'a.json'."; 0 or 2 takes the plural. A
    // note, if there is one, follows after a space.
    sentence = "Exported " + std::to_string(done.Count) + (done.Count == 1 ? " session" : " sessions") +
               " to '" + path + "'." + (done.Note.empty() ? "" : " " + done.Note);
    exported = true;
  } catch (const std::exception&) {
    // A failed export becomes the sentence to show, so the tracked work itself ends normally.
    sentence = base::ErrorSentence::Of(std::current_exception());
  }
  // Without a dispatcher there is no frame to speak on. OnExportSessions sets SessionsExporting
  // only when it has one, so no flag is left standing here.
  if (!frame) co_return;
  frame->Post([weak, sentence = std::move(sentence), exported] {
    auto s = weak.lock();
    if (!s) return;
    // Cleared before the scene is looked up: an export that ends while the page is in no scene
    // shows no message but still lets the next one start.
    s->SessionsExporting = false;
    if (tirsane::UiScene* scene = s->SettingsPage->Scene())
      tirsane::MessageBox::Show(*scene, exported ? "Sessions exported" : "Not exported", sentence, {},
                                {"OK"});
  });
}

// Copies the non-null entries in order, so "a", null, "b" gives "a", "b". The list pointer itself
// must not be null; both callers test it first.
std::vector<std::string> Texts(const TextList& list) {
  std::vector<std::string> texts;
  for (const NullableText& text : *list)
    if (text) texts.push_back(*text);
  return texts;
}

// The result is never a null list: no texts give an empty list, which readers such as FillComposer
// tell apart from an unset one.
TextList ListOf(const std::vector<std::string>& texts) {
  return std::make_shared<const std::vector<NullableText>>(texts.begin(), texts.end());
}

// A stored list wins even when it is empty, so a user who switched every grant off keeps that
// choice. Only an unset list falls back to the defaults, worked out with the module tools' grants
// if there are any.
std::vector<std::string> EnabledGrantsFor(const ChatCompositionState& s) {
  if (s.Settings.EnabledToolGrants) return Texts(s.Settings.EnabledToolGrants);
  static const std::vector<ChatToolGrant> None;
  return ChatToolPolicy::DefaultEnabledWith(s.Tools ? s.Tools->Grants() : None);
}

void FillAppearance(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAppearanceSettings& appearance = page.Appearance();
  const ChatSettingsData& settings = s.Settings;
  appearance.Theme()->SetSelectedIndex(SettingsEdits::ThemeIndexFor(settings.Theme));
  appearance.FontScale()->SetValue(settings.FontScale);
  appearance.LineHeight()->SetValue(settings.LineHeight);
  appearance.ParagraphSpacing()->SetValue(settings.ParagraphSpacing);
  appearance.ListItemSpacing()->SetValue(settings.ListItemSpacing);
  appearance.MessageSpacing()->SetValue(settings.MessageSpacing);
  page.SetReadingWidth(settings.ReadingWidth);
  // Segment 0 stands for expanding and 1 for not expanding; OnAppearanceChanged reads it back by
  // the same rule, so the two must change together.
  appearance.Activity()->SetSelectedIndex(settings.ExpandActivityWhileRunning ? 0 : 1);
  appearance.ReduceMotion()->SetIsOn(ReducedMotion(settings));
  // Asked of the page only after the spacings above are loaded. A name other than the three known
  // ones selects the fourth segment, index 3.
  const std::string preset = page.CurrentDensity().PresetName();
  appearance.Presets()->SetSelectedIndex(preset == "Compact"       ? 0
                                         : preset == "Comfortable" ? 1
                                         : preset == "Relaxed"     ? 2
                                                                   : 3);
  page.RefreshAppearance(true);
}

void FillComposer(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatComposerSettings& composer = page.Composer();
  const ChatSettingsData& settings = s.Settings;
  page.SetSendKey(settings.ComposerSendKey);
  // A limit of 8 shows as "8 lines". OnComposerChanged passes the control's text on as it stands,
  // suffix included, and leaves its reading to SettingsEdits.
  composer.MaxLines()->SetText(std::to_string(settings.ComposerMaxLines) + " lines");
  composer.Placeholder()->SetText(settings.ComposerPlaceholder.value_or(""));
  composer.RestoreDraft()->SetIsOn(settings.RestoreDraftOnReopen);
  composer.ParkDraft()->SetIsOn(settings.ParkDraftOnStagedRestore);
  composer.Stage()->SetIsChecked(settings.ShowStageButton);
  composer.Dictate()->SetIsChecked(settings.ShowDictateButton);
  composer.Attach()->SetIsChecked(settings.ShowAttachButton);
  composer.LinkFolders()->SetIsChecked(settings.ShowLinkFoldersButton);
  composer.ModelChip()->SetIsChecked(settings.ShowModelChip);
  composer.SendOnRelease()->SetIsOn(settings.SendDictationImmediately);
  composer.DrawerOnSlash()->SetIsOn(settings.OpenDrawerOnSlash);
  // Stays empty when no list is stored, so the page can tell "never chosen" from a stored list
  // that allows no command.
  std::optional<std::vector<std::string>> visible;
  if (settings.VisibleSlashCommands) visible = Texts(settings.VisibleSlashCommands);
  page.SetVisibleSlashCommands(visible);
}

void FillAgentDefaults(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAgentsToolsSettings& agents = page.AgentsTools();
  const ChatSettingsData& settings = s.Settings;
  page.SetDefaultMode(ChatCompositionState::ParseMode(settings.DefaultInteractionMode));
  agents.AutoApproveReadOnly()->SetIsOn(settings.AutoApproveReadOnly);
  agents.RememberApprovals()->SetIsOn(settings.RememberApprovals);
  // Both limits travel as text in each direction; turning what was typed into numbers is left to
  // SettingsEdits::AgentDefaults.
  agents.MaxToolCalls()->SetText(std::to_string(settings.MaxToolCalls));
  agents.ToolTimeout()->SetText(std::to_string(settings.ToolTimeoutSeconds));
  page.SetEnabledGrants(EnabledGrantsFor(s));
}

// Reads the whole appearance group, not just the control that changed, so every control must
// already hold its loaded value when this first runs; Refresh sees to that by filling before it
// subscribes.
void OnAppearanceChanged(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAppearanceSettings& appearance = page.Appearance();
  AppearanceValues values{.FontScale = appearance.FontScale()->Value(),
                          .ThemeIndex = appearance.Theme()->SelectedIndex(),
                          .Density = page.CurrentDensity(),
                          .ReadingWidth = page.ReadingWidth(),
                          .ExpandActivityWhileRunning = appearance.Activity()->SelectedIndex() == 0,
                          .ReduceMotion = appearance.ReduceMotion()->IsOn()};
  // The state takes the edited settings first, because ApplyTheme gets no argument and the panes
  // below are set from s.Settings, not from the raw control values.
  s.Settings = SettingsEdits::Appearance(s.Settings, values, s.UtcNow());
  s.ApplyTheme();
  for (const auto& pane : PanesOf(s)) {
    pane->SetFontScale(s.Settings.FontScale);
    pane->SetDensity(ChatDensity::Of(s.Settings));
    pane->SetReadingWidth(s.Settings.ReadingWidth);
    pane->SetExpandActivityWhileRunning(s.Settings.ExpandActivityWhileRunning);
    pane->SetReduceMotion(ReducedMotion(s.Settings));
  }
  // Saving comes last and is not waited for, so the panes already show the change while the write
  // is under way.
  Replace(s, s.Settings);
}

// Works like OnAppearanceChanged for the composer group: all controls are read, and the panes and
// the home page get the values as SettingsEdits returned them.
void OnComposerChanged(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatComposerSettings& composer = page.Composer();
  ComposerValues values{
      .SendKey = page.SendKey(),
      .MaxLinesText = composer.MaxLines()->Text(),
      .Placeholder = composer.Placeholder()->Text(),
      .RestoreDraft = composer.RestoreDraft()->IsOn(),
      .ParkDraft = composer.ParkDraft()->IsOn(),
      .ShowStage = composer.Stage()->IsChecked(),
      .ShowAttach = composer.Attach()->IsChecked(),
      .ShowLinkFolders = composer.LinkFolders()->IsChecked(),
      .ShowModelChip = composer.ModelChip()->IsChecked(),
      .ShowDictate = composer.Dictate()->IsChecked(),
      .SendDictationImmediately = composer.SendOnRelease()->IsOn(),
      .OpenDrawerOnSlash = composer.DrawerOnSlash()->IsOn(),
      .VisibleSlashCommands = ListOf(ComposerSettingsRows::AllowList(composer.SlashRows()))};
  s.Settings = SettingsEdits::Composer(s.Settings, values, s.UtcNow());
  const std::string placeholder = s.Settings.ComposerPlaceholder.value_or("");
  for (const auto& pane : PanesOf(s)) {
    pane->SetPlaceholder(placeholder);
    // The pane is told the new placeholder in any case, but the text box of a streaming pane is
    // left alone until its run is over.
    if (!pane->IsStreaming()) pane->Composer()->SetPlaceholder(placeholder);
    pane->SetShowDictate(s.Settings.ShowDictateButton);
    pane->SetSendKey(s.Settings.ComposerSendKey);
  }
  // The home page has its own composer options and may not exist, so it is updated apart from the
  // panes.
  if (s.HomePage) {
    s.HomePage->ShowDictate = s.Settings.ShowDictateButton;
    s.HomePage->SetSendKey(s.Settings.ComposerSendKey);
  }
  Replace(s, s.Settings);
}

// Enabled and offered grants both go into the edit, so a grant the page offers but the user left
// off can be told from one the page doesn't offer. The panes get only the two approval switches;
// the subscriber in Refresh rebuilds the agent streamer afterwards for the run limits.
void OnAgentDefaultsChanged(ChatCompositionState& s) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAgentsToolsSettings& agents = page.AgentsTools();
  AgentDefaultsValues values{.Mode = page.DefaultMode(),
                             .AutoApproveReadOnly = agents.AutoApproveReadOnly()->IsOn(),
                             .RememberApprovals = agents.RememberApprovals()->IsOn(),
                             .MaxToolCallsText = agents.MaxToolCalls()->Text(),
                             .ToolTimeoutText = agents.ToolTimeout()->Text(),
                             .EnabledGrants = page.EnabledGrants(),
                             .OfferedGrants = page.OfferedGrants()};
  s.Settings = SettingsEdits::AgentDefaults(s.Settings, values, s.UtcNow());
  for (const auto& pane : PanesOf(s)) {
    pane->SetAutoApproveReadOnly(s.Settings.AutoApproveReadOnly);
    pane->SetRememberApprovals(s.Settings.RememberApprovals);
  }
  Replace(s, s.Settings);
}

void OnExportSessions(const State& state) {
  ChatCompositionState& s = *state;
  tirsane::UiScene* scene = s.SettingsPage->Scene();
  // Without a scene or its file dialogs there is nowhere to ask for a path, so the request is
  // dropped silently.
  if (!scene || !scene->FileDialogs()) return;
  // One export at a time: a second over the first would write the same file twice at once.
  if (s.SessionsExporting) {
    tirsane::MessageBox::Show(*scene, "Not exported",
                              "An export of the sessions is under way; try again once it has ended.", {},
                              {"OK"});
    return;
  }
  // The export starts once the dialog answers; the window draws meanwhile.
  s.Work->Track(tirsane::IFileDialogService::WhenChosen(
      scene->FileDialogs()->SaveFileAsync("Export all sessions", "tirsane-sessions.json"),
      [weak = std::weak_ptr<ChatCompositionState>(state), work = s.Work, maintenance = s.Maintenance,
       frame = s.Dispatcher](const std::string& path) {
        auto held = weak.lock();
        // Tested again because the flag is set only once a path is chosen: two dialogs opened one
        // after the other both pass the first test, and the second answer must not start another
        // export.
        if (!held || held->SessionsExporting) return;
        // Cleared when the export's sentence lands on the frame.
        if (frame) held->SessionsExporting = true;
        work->Track(ExportAsync(weak, maintenance, frame, path), "the sessions' export");
      }));
}

void OnReset(const State& state) {
  tirsane::UiScene* scene = state->SettingsPage->Scene();
  if (!scene) return;
  const std::string text =
      "Everything returns to defaults. Kept: " + base::Join(", ", AdvancedSettings::KeptOnReset()) + ".";
  // The answer arrives after this function has returned, so the callback holds the state weakly
  // and an open question doesn't keep it alive.
  std::weak_ptr<ChatCompositionState> weak = state;
  tirsane::MessageBox::Show(*scene, "Reset settings?", text,
                            [weak](int button) {
                              auto s = weak.lock();
                              // The number is the index into the button list below: 0 is Cancel, 1
                              // is Reset. Anything but 1 changes nothing.
                              if (!s || button != 1) return;
                              // Starts from the settings held at the moment of the answer, not
                              // those from when the question was asked.
                              s->Settings = SettingsMaintenanceService::Reset(s->Settings, s->UtcNow());
                              Replace(*s, s->Settings);
                              s->ApplyTheme();
                              for (const auto& pane : PanesOf(*s)) {
                                pane->SetFontScale(s->Settings.FontScale);
                                pane->SetReadingWidth(s->Settings.ReadingWidth);
                              }
                              // Comes last so that the controls are loaded from the settings after
                              // the reset.
                              ChatSettingsWiring::Refresh(s);
                            },
                            {"Cancel", "Reset"});
}

// A theme switched elsewhere (the app bar's toggle) becomes the Appearance choice. Only the choice is
// taken: applying the chat's own theme over it would drop what the switcher chose with it (the
// environment's accent).
void FollowTheme(const std::shared_ptr<ChatCompositionState>& s) {
  // The current theme is read here instead of being carried along from the switch, so when several
  // switches are posted, each run sees the latest one.
  const std::shared_ptr<tirsane::ThemeData> theme = tirsane::Theme::Current();
  // Only light against dark is compared. If the stored choice already resolves to the same side,
  // it is kept as it is and nothing is saved.
  if (ChatCompositionState::ResolveTheme(s->Settings.Theme)->IsLight == theme->IsLight) return;
  ChatSettingsData followed = s->Settings;
  followed.Theme = theme->IsLight ? "light" : "dark";
  followed.UpdatedUtc = s->UtcNow();
  Replace(*s, std::move(followed));
  ChatSettingsWiring::Refresh(s);
}

}  // namespace

void ChatSettingsWiring::Attach(const State& state) {
  // Set before the rest because the grants below, and later every refresh, go through
  // SettingsPage.
  state->SettingsPage = state->Shell->SettingsPage();
  if (state->Tools && !state->Tools->Grants().empty())
    state->SettingsPage->SetContributedGrants(state->Tools->Grants());
  // The callbacks below are kept by the state itself; a strong pointer in them would form a cycle
  // and the state would never be freed.
  std::weak_ptr<ChatCompositionState> weak = state;
  state->RefreshSettingsPage = [weak] {
    if (auto s = weak.lock()) Refresh(s);
  };
  if (state->PrimaryPane) WirePane(state, state->PrimaryPane);
  // The switch may come from any thread (a second scene's bar): the choice is taken on the chat's own
  // frame, from the theme current when the frame gets to it, since the page's elements are that frame's.
  // Nothing owned by the chat is locked on the switching thread: it could be the last owner there.
  std::weak_ptr<tirsane::FrameDispatcher> frame = state->Dispatcher;
  state->ThemeFollowing = tirsane::Theme::Switched().SubscribeScoped(
      [weak, frame, framed = state->Dispatcher != nullptr](const auto&) {
        // The state is locked only when this runs, which is on the chat's frame if there is one.
        const auto follow = [weak] {
          if (auto s = weak.lock()) FollowTheme(s);
        };
        // There are four cases: on the frame's own thread the choice is taken at once; on another
        // thread it is posted; if the dispatcher has since gone, nothing happens; and if there
        // never was one, it is taken on the spot. The framed flag tells the last two apart, since
        // the weak pointer is empty in both.
        auto dispatcher = frame.lock();
        if (dispatcher && !dispatcher->IsOwnerThread())
          dispatcher->Post(follow);
        else if (dispatcher || !framed)
          follow();
      });
}

void ChatSettingsWiring::WirePane(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  std::weak_ptr<ChatCompositionState> weak = state;
  pane->SettingsRequested.Subscribe([weak] {
    auto s = weak.lock();
    if (!s) return;
    // Refreshed before it is shown, so the page opens with the current settings.
    Refresh(s);
    s->Shell->ShowPage(s->Shell->SettingsHost());
    s->Rail->SetSelectedIndex(s->RailIndex("Settings"));
  });
}

void ChatSettingsWiring::Refresh(const State& state) {
  ChatCompositionState& s = *state;
  ChatSettingsPage& page = *s.SettingsPage;
  // An optional hook, called ahead of the fill so that the page is loaded after the skills are
  // renewed.
  if (s.RefreshSkills) s.RefreshSkills();
  // Must come before the fill: setting a control could otherwise raise a change event, and a
  // half-loaded page would be read back and saved as an edit. It also keeps repeated refreshes
  // from stacking handlers, which would save each edit several times.
  page.ClearHostHandlers();

  FillAppearance(s);
  FillComposer(s);
  FillAgentDefaults(s);
  ChatDataAdvancedWiring::Bind(state);

  ChatCompositionState* raw = state.get();
  // Bound only now that every group is filled.
  page.AppearanceChanged.Subscribe([raw] { OnAppearanceChanged(*raw); });
  page.ComposerChanged.Subscribe([raw] { OnComposerChanged(*raw); });
  std::weak_ptr<ChatCompositionState> weak = state;
  page.AgentDefaultsChanged.Subscribe([weak] {
    auto s = weak.lock();
    if (!s) return;
    // The settings are replaced before the rebuild that follows, so the new streamer is built from
    // the edited limits.
    OnAgentDefaultsChanged(*s);
    // The agent streamer carries the approval and run limits it was built with.
    ChatStreamers::RebuildAgent(s);
  });
  page.ExportSessionsRequested.Subscribe([weak] {
    if (auto s = weak.lock()) OnExportSessions(s);
  });
  page.ResetRequested.Subscribe([weak] {
    if (auto s = weak.lock()) OnReset(s);
  });
  ChatAccountsWiring::Bind(state);
}

}  // namespace modules::chat
