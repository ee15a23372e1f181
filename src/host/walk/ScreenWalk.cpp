#include "host/walk/ScreenWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/NumberFormat.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "base/http/CurlHttpHandler.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/IWalkCommandSource.h"
#include "host/home/HomeShell.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/shell/AppBarWiring.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/walk/ScratchProfile.h"
#include "host/walk/ScreenPress.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/TextCheck.h"
#include "tirsane/icons/IconFont.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace host {

namespace {

constexpr std::string_view NewLine = "\r\n";
// The time one walk frame lets pass: longer than any entrance or fade, so what it draws has settled.
constexpr float SettledFrame = 0.5f;

std::string FailureLine(const std::exception_ptr& failure) {
  std::string message = base::ErrorSentence::Of(failure);
  if (auto end = message.find('\n'); end != std::string::npos) message.erase(end);
  return message;
}

std::string TypeNameOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return base::ExceptionTypeName(e);
  } catch (...) {
    return "Exception";
  }
}

// Names must survive a copy to any file system, so the characters other systems refuse go too.
// Every such character is ASCII, so the bytes of a UTF-8 name can be tested one by one.
bool IsReplaced(char c) {
  if (static_cast<unsigned char>(c) < 32) return true;
  return std::string_view("\"<>|:*?\\/ ()").find(c) != std::string_view::npos;
}

// Before a screen is timed: a frame with time passing, so an entrance or a page's transition ends, and
// one more as it then stands. Every screen, page or what a press opens, is timed after the same two
// frames of it at its full size; what the first frame at that size builds once (a shadow's mask, a
// glyph run) is built before the timing, as it is in a window by the second frame.
void Settle(tirsane::UiScene& scene, tirsane::gfx::Surface& surface) {
  scene.Render(surface.Canvas(), SettledFrame);
  scene.Render(surface.Canvas(), 0.0f);
}

// What posted work throws goes where the scene sends it during a frame: to the Home shell.
void DrainPosted(HaulvaneApp& app, tirsane::FrameDispatcher* dispatcher) {
  if (!dispatcher) return;
  auto home = std::dynamic_pointer_cast<HomeShell>(app.Home());
  dispatcher->Drain([home](std::exception_ptr failure) {
    if (home) home->ReportDispatchError(failure);
  });
}

// The dialogs above the first `keep` go, newest first: a page that opened one would otherwise draw the
// next screen under its scrim.
void CloseDialogsAbove(tirsane::UiScene* scene, std::size_t keep) {
  if (!scene) return;
  while (scene->Dialogs().size() > keep) scene->CloseDialog(scene->Dialogs().back().Element.get());
}

std::size_t DialogCount(const tirsane::UiScene* scene) {
  return scene ? scene->Dialogs().size() : 0;
}

// What a command opened goes, menus first, and the page is shown afresh for the next one.
void CloseOpened(tirsane::UiScene* scene, std::size_t keep) {
  if (scene) scene->CloseAllPopups();
  CloseDialogsAbove(scene, keep);
}

std::string CommandPage(const WalkCommand& command) {
  return command.Page + ": " + command.Name;
}

// Renders one frame on `surface` with its drawing recorded, and adds what the check finds in it, each
// line naming the screen and the size; returns how many text runs it checked. Text drawn where the
// recorder does not see it is a fault of its own: the check would pass it unread.
int RenderChecked(tirsane::UiScene& scene, tirsane::gfx::Surface& surface, float elapsed,
                  const std::string& screen, std::vector<std::string>& findings) {
  tirsane::gfx::DrawRecorder recorder;
  const std::int64_t unseenBefore = tirsane::gfx::DrawRecorder::UnseenCount();
  ScreenPress::RenderRecorded(scene, surface, recorder, elapsed);
  const std::int64_t unseen = tirsane::gfx::DrawRecorder::UnseenCount() - unseenBefore;
  const tirsane::gfx::Rect window{0, 0, static_cast<float>(surface.Width()),
                                  static_cast<float>(surface.Height())};
  const std::string where = fmt::format("{} @{}x{}  ", screen, surface.Width(), surface.Height());
  tirsane::gfx::TextCheck::Result checked =
      tirsane::gfx::TextCheck::Check(recorder, window, tirsane::IconFont::Typeface().get());
  for (std::string& finding : checked.Findings) findings.push_back(where + finding);
  if (unseen > 0)
    findings.push_back(where +
                       fmt::format("unseen {} text runs drawn where the check cannot read them", unseen));
  return checked.Checked;
}

}  // namespace

std::string ScreenWalk::Screen::ToString() const {
  return base::RecordText("Screen")
      .Add("Module", Module)
      .Add("Page", Page)
      .Add("Error", Error ? base::ExceptionToString(Error) : std::string())
      .Add("Ink", base::Format(Ink))
      .Add("Milliseconds", base::Format(Milliseconds))
      .Add("Findings", std::to_string(Findings.size()))
      .Add("TextRuns", std::to_string(TextRuns))
      .Build();
}

std::optional<std::string> ScreenWalk::DirectoryOf(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--screen-walk") continue;
    if (i + 1 >= args.size() || base::StartsWith(args[i + 1], "--"))
      throw base::ArgumentException("'--screen-walk' needs a directory: '--screen-walk <dir>'.", "args");
    return args[i + 1];
  }
  return std::nullopt;
}

std::string ScreenWalk::FileNameOf(const std::string& module, const std::string& page) {
  std::string name = base::ToLowerInvariant(module + "--" + page);
  for (char& c : name) {
    if (IsReplaced(c)) c = '-';
  }
  return name + ".png";
}

std::string ScreenWalk::SmallFileNameOf(const std::string& module, const std::string& page) {
  std::string name = FileNameOf(module, page);
  return name.insert(name.size() - 4, SmallSuffix);
}

double ScreenWalk::Ink(const tirsane::gfx::Image& image) {
  const int width = image.Width();
  const int height = image.Height();
  const int samples = (width / 4) * (height / 4);
  if (samples == 0) return 0;
  const std::vector<uint32_t> pixels = image.ReadPixels();
  const uint32_t background = pixels[0];
  int inked = 0;
  for (int y = 0; y < height; y += 4) {
    for (int x = 0; x < width; x += 4) {
      if (pixels[static_cast<std::size_t>(y) * width + x] != background) ++inked;
    }
  }
  return static_cast<double>(inked) / samples;
}

ScreenWalk::Screen ScreenWalk::Draw(HaulvaneApp& app, tirsane::FrameDispatcher* dispatcher,
                                    tirsane::gfx::Surface& surface, const std::filesystem::path& directory,
                                    const std::string& module, const std::string& page,
                                    tirsane::gfx::Surface* small) {
  try {
    DrainPosted(app, dispatcher);
    const auto& scene = app.Scene();
    if (!scene) throw base::InvalidOperationException("the application has no scene to draw");
    const std::string screen = module + " / " + page;
    std::vector<std::string> findings;
    Settle(*scene, surface);
    auto started = std::chrono::steady_clock::now();
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f}) scene->Render(surface.Canvas(), elapsed);
    int textRuns = RenderChecked(*scene, surface, 0.0f, screen, findings);
    std::chrono::duration<double, std::milli> rendering = std::chrono::steady_clock::now() - started;
    const tirsane::gfx::FrameWork work = scene->LastFrameWork();
    DrainPosted(app, dispatcher);

    // The walk's pictures are for looking at: the fastest level writes a screen many times faster than
    // the default, for files about twice as large, and they are made again by every walk, so they are
    // not flushed to disk one by one. Written straight from the surface; the ink is measured on a copy
    // once the picture is in place.
    const auto write = [&](tirsane::gfx::Surface& on, const std::string& name) {
      std::vector<uint8_t> png = on.EncodePng(1);
      base::Files::WriteAllTextReplacing(
          directory / name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    };
    write(surface, FileNameOf(module, page));
    const double ink = Ink(*surface.Snapshot());
    if (small) {
      // Two frames: the first lays the pages out at the new size, the second draws what that settled.
      app.Resize(static_cast<float>(small->Width()), static_cast<float>(small->Height()));
      scene->Render(small->Canvas(), 0.5f);
      textRuns += RenderChecked(*scene, *small, 0.0f, screen, findings);
      DrainPosted(app, dispatcher);
      write(*small, SmallFileNameOf(module, page));
      app.Resize(static_cast<float>(surface.Width()), static_cast<float>(surface.Height()));
    }
    return Screen{module, page, nullptr, ink, rendering.count(), std::move(findings), textRuns, work};
  } catch (...) {
    return Screen{module, page, std::current_exception(), 0, 0};
  }
}

base::Task<> ScreenWalk::WaitIdleAsync(HaulvaneApp& app, base::Task<> idle) {
  tirsane::FrameDispatcher* dispatcher = app.Dispatcher().get();
  // The outcome is not examined: faults of the tracked work were reported where they happened. The
  // poll is short: every screen waits here at least once, and the first picture waits on the first.
  // Each pause ends early when the work comes to rest, so the wait does not round up to the poll.
  while (!idle.IsNull() && !idle.IsCompleted()) {
    DrainPosted(app, dispatcher);
    base::TaskCompletionSource<> woken;
    base::Task<> pause = base::Delay(std::chrono::milliseconds(1));
    pause.OnCompleted([woken]() mutable { woken.TrySetResult(); });
    idle.OnCompleted([woken]() mutable { woken.TrySetResult(); });
    base::Task<> wake = woken.GetTask();
    co_await wake;
  }
  DrainPosted(app, dispatcher);
}

base::Task<> ScreenWalk::WaitForModuleAsync(HaulvaneApp& app, const std::shared_ptr<IHostedModule>& module,
                                            tirsane::gfx::Surface* surface) {
  auto source = std::dynamic_pointer_cast<IPendingWorkSource>(module);
  std::shared_ptr<application::PendingWork> pending = source ? source->Pending() : nullptr;
  if (!pending) return WaitIdleAsync(app, {});
  return WaitSettledAsync(app, source, pending, surface);
}

base::Task<> ScreenWalk::WaitSettledAsync(HaulvaneApp& app, std::shared_ptr<IPendingWorkSource> source,
                                          std::shared_ptr<application::PendingWork> pending,
                                          tirsane::gfx::Surface* surface) {
  // A page that fetches outside the tracker (a map asks for the features of the view it is drawn at)
  // starts on its first frame and may start tracked work once its fetch lands: frames are drawn, and the
  // two waited for in turn, until both rest (two seconds at most).
  const auto& scene = app.Scene();
  for (int round = 0; round < 400; ++round) {
    base::Task<> idle = WaitIdleAsync(app, pending->WhenIdleAsync());
    co_await idle;
    if (surface && scene && round == 0) scene->Render(surface->Canvas(), 0.0f);
    if (!source->StillDrawing() && pending->PendingCount() == 0) co_return;
    base::Task<> pause = base::Delay(std::chrono::milliseconds(5));
    co_await pause;
    DrainPosted(app, app.Dispatcher().get());
    if (surface && scene) scene->Render(surface->Canvas(), 0.0f);
  }
}

base::Task<std::vector<ScreenWalk::Screen>> ScreenWalk::WalkModulesAsync(
    HaulvaneApp& app, std::vector<std::shared_ptr<IHostedModule>> modules, ModuleShower show,
    tirsane::gfx::Surface& surface, std::filesystem::path directory, tirsane::gfx::Surface* small,
    std::vector<WalkCommand> commands) {
  std::vector<Screen> screens;
  tirsane::FrameDispatcher* dispatcher = app.Dispatcher().get();
  tirsane::UiScene* scene = app.Scene().get();
  // Each module's own commands, beside the pages they open.
  for (const auto& module : modules) {
    if (auto source = std::dynamic_pointer_cast<IWalkCommandSource>(module)) {
      for (WalkCommand& command : source->WalkCommands()) commands.push_back(std::move(command));
    }
  }
  for (const auto& module : modules) {
    const std::string key = module->Key();
    bool shown = false;
    std::exception_ptr failure;
    try {
      shown = show(key);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!shown) {
      if (!failure)
        failure =
            std::make_exception_ptr(base::InvalidOperationException("the host could not show '" + key + "'"));
      screens.push_back(Screen{key, "(module)", failure, 0, 0});
      continue;
    }
    const std::size_t dialogs = DialogCount(scene);
    base::Task<> shownIdle = WaitForModuleAsync(app, module, &surface);
    co_await shownIdle;
    screens.push_back(Draw(app, dispatcher, surface, directory, key, "(landing)", small));
    CloseDialogsAbove(scene, dialogs);
    for (const auto& command : commands) {
      if (command.Module != key || command.Page != "(landing)") continue;
      base::Task<Screen> pressing = PressAsync(app, module, command, surface, directory, small);
      Screen pressed = co_await pressing;
      screens.push_back(std::move(pressed));
      CloseOpened(scene, dialogs);
      show(key);
    }

    std::shared_ptr<tirsane::ModuleShell> shell;
    std::vector<std::string> captions;
    try {
      shell = module->Shell();
      if (!shell) throw base::InvalidOperationException("'" + key + "' has no module shell");
      for (const auto& item : shell->Nav()->Items()) captions.push_back(item->Text);
    } catch (...) {
      screens.push_back(Screen{key, "(navigation)", std::current_exception(), 0, 0});
      continue;
    }

    for (const auto& caption : captions) {
      bool selected = false;
      try {
        selected = shell->SelectDestination(caption);
        if (!selected)
          throw base::InvalidOperationException("'" + key + "' offers '" + caption +
                                                "' and would not select it");
      } catch (...) {
        screens.push_back(Screen{key, caption, std::current_exception(), 0, 0});
      }
      if (selected) {
        base::Task<> selectedIdle = WaitForModuleAsync(app, module, &surface);
        co_await selectedIdle;
        screens.push_back(Draw(app, dispatcher, surface, directory, key, caption, small));
        for (const auto& command : commands) {
          if (command.Module != key || command.Page != caption) continue;
          CloseOpened(scene, dialogs);
          base::Task<Screen> pressing = PressAsync(app, module, command, surface, directory, small);
          Screen pressed = co_await pressing;
          screens.push_back(std::move(pressed));
          CloseOpened(scene, dialogs);
          // The next command starts from the page's first view again.
          shell->SelectDestination(caption);
          base::Task<> reset = WaitForModuleAsync(app, module, &surface);
          co_await reset;
        }
      }
      CloseDialogsAbove(scene, dialogs);
      if (auto source = std::dynamic_pointer_cast<IPendingWorkSource>(module)) source->AfterScreenDrawn();
    }
  }
  const std::size_t dialogs = DialogCount(scene);
  for (const auto& command : commands) {
    if (command.Module != WalkCommand::HostKey) continue;
    base::Task<Screen> pressing = PressAsync(app, nullptr, command, surface, directory, small);
    Screen pressed = co_await pressing;
    screens.push_back(std::move(pressed));
    CloseOpened(scene, dialogs);
  }
  co_return screens;
}

base::Task<ScreenWalk::Screen> ScreenWalk::PressAsync(HaulvaneApp& app, std::shared_ptr<IHostedModule> module,
                                                      const WalkCommand& command,
                                                      tirsane::gfx::Surface& surface,
                                                      std::filesystem::path directory,
                                                      tirsane::gfx::Surface* small) {
  const std::string page = CommandPage(command);
  tirsane::UiScene* scene = app.Scene().get();
  const auto failed = [&](const std::string& sentence) {
    return Screen{command.Module, page, std::make_exception_ptr(base::InvalidOperationException(sentence)), 0,
                  0};
  };
  if (!scene) co_return failed("the application has no scene to press on");
  std::size_t before = DialogCount(scene);
  tirsane::gfx::FrameWork pressWork;
  for (const auto& press : command.Presses) {
    before = DialogCount(scene);
    if (!std::holds_alternative<std::monostate>(press.At)) {
      std::optional<tirsane::gfx::Point> at;
      try {
        if (const auto* text = std::get_if<std::string>(&press.At)) {
          at = ScreenPress::Find(*scene, surface, *text);
        } else {
          at = ScreenPress::FindElement(*scene, surface, std::get<WalkCommand::Element>(press.At).Find);
        }
      } catch (...) {
        co_return Screen{command.Module, page, std::current_exception(), 0, 0};
      }
      if (!at)
        co_return failed("'" + press.Name() + "' is not on " + command.Module + " / " + command.Page +
                         " to be pressed");
      ScreenPress::Press(*scene, *at, press.Context);
    }
    if (press.Key) scene->KeyDown({*press.Key});
    if (!press.Typed.empty()) ScreenPress::Type(*scene, press.Typed);
    // The press's own frame, before anything it started has landed.
    scene->Render(surface.Canvas(), 0.0f);
    pressWork = Largest(pressWork, scene->LastFrameWork());
    base::Task<> settled = module ? WaitForModuleAsync(app, module, &surface) : WaitIdleAsync(app, {});
    co_await settled;
  }
  if (command.OpensDialog && DialogCount(scene) <= before)
    co_return failed("pressing '" + command.Presses.back().Name() + "' on " + command.Module + " / " +
                     command.Page + " opened no dialog");
  // The settling frames above are drawn with no time passing, so a dialog or menu in them is still at
  // the start of its entrance (scaled, in a layer of its own): it is timed once it has settled.
  Screen drawn = Draw(app, app.Dispatcher().get(), surface, directory, command.Module, page, small);
  drawn.PressWork = pressWork;
  co_return drawn;
}

tirsane::gfx::FrameWork ScreenWalk::Largest(const tirsane::gfx::FrameWork& a,
                                            const tirsane::gfx::FrameWork& b) {
  return {std::max(a.Placed, b.Placed), std::max(a.Drawn, b.Drawn), std::max(a.TextRuns, b.TextRuns),
          std::max(a.Shaped, b.Shaped), std::max(a.Paths, b.Paths)};
}

std::string ScreenWalk::Report(std::span<const Screen> screens,
                               std::span<const HaulvaneApp::LoadFailure> loads) {
  int drew = 0, threw = 0;
  double milliseconds = 0;
  long long runs = 0;
  for (const auto& screen : screens) {
    runs += screen.TextRuns;
    if (screen.Error)
      ++threw;
    else if (screen.Findings.empty())
      ++drew;
    milliseconds += screen.Milliseconds;
  }
  const int total = static_cast<int>(screens.size());
  const int wrong = total - drew - threw;
  std::string report = fmt::format("{} of {} screens drew; {} threw; ", drew, total, threw);
  if (wrong > 0) report += fmt::format("{} drew text wrong; ", wrong);
  report += fmt::format("{} text runs checked; {} ms rendering.", runs, base::Format(milliseconds, "F0"));
  report += NewLine;
  for (const auto& screen : screens) {
    if (screen.Error) {
      report += fmt::format("FAILED  {} / {}  {}: {}", screen.Module, screen.Page, TypeNameOf(screen.Error),
                            FailureLine(screen.Error));
    } else if (!screen.Findings.empty()) {
      report += fmt::format("FAILED  {} / {}  {} text faults in {} text runs  {} ink  {:>7} ms",
                            screen.Module, screen.Page, screen.Findings.size(), screen.TextRuns,
                            base::Format(screen.Ink, "P1"), base::Format(screen.Milliseconds, "F1"));
      for (const auto& finding : screen.Findings) {
        report += NewLine;
        report += "text    " + finding;
      }
    } else {
      report += fmt::format("ok      {} / {}  {} text runs  {} ink  {:>7} ms", screen.Module, screen.Page,
                            screen.TextRuns, base::Format(screen.Ink, "P1"),
                            base::Format(screen.Milliseconds, "F1"));
    }
    report += NewLine;
  }
  for (const auto& [module, failure] : loads) {
    report += fmt::format("load    {}: {}", module, FailureLine(failure));
    report += NewLine;
  }
  return report;
}

std::unique_ptr<tirsane::gfx::Surface> ScreenWalk::MakeSurface(
    const std::function<std::unique_ptr<tirsane::gfx::Surface>()>& make, int width, int height) {
  std::unique_ptr<tirsane::gfx::Surface> surface;
  try {
    surface = make();
  } catch (...) {
    // Out of memory as much as a refused size: the walk cannot draw either way.
  }
  if (!surface)
    throw base::InvalidOperationException(
        fmt::format("Skia would not create a {}\u00d7{} surface.", width, height));
  return surface;
}

base::Task<int> ScreenWalk::RunAsync(HaulvaneAppManifest manifest, HaulvaneAppOptions options,
                                     std::string directory, HostExtensions extensions,
                                     std::shared_ptr<application::RelayClient> relay,
                                     std::vector<Screen>* walked) {
  if (base::IsBlank(directory))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "directory");
  const std::filesystem::path out(directory);
  std::filesystem::create_directories(out);
  // The walk draws headless, and over an isolated profile nothing it draws sends a request: the
  // network library, which each handler the composition makes would start loading beside it (a dozen
  // milliseconds of the dynamic loader), loads only if a request comes, rather than take its share of
  // a walk's one core before the first screen.
  base::http::CurlHttpHandler::LoadOnFirstRequest();

  std::vector<WalkCommand> commands = extensions.WalkCommands;
  // What the walk's presses make stays in a copy; the profile is read once, to copy it.
  std::optional<ScratchProfile> scratch;
  if (!base::IsBlank(options.DataDir)) {
    scratch.emplace(options.DataDir);
    options.DataDir = scratch->DataDir();
  }
  const auto named = [&scratch](std::exception_ptr failure) {
    return scratch ? scratch->Named(std::move(failure)) : failure;
  };
  std::shared_ptr<HaulvaneApp> app;
  std::exception_ptr refused;
  try {
    base::Task<std::shared_ptr<HaulvaneApp>> composing = HaulvaneAppComposition::BuildAsync(
        manifest, options, nullptr, nullptr, std::move(relay), std::move(extensions));
    app = co_await composing;
  } catch (...) {
    refused = std::current_exception();
  }
  if (refused) std::rethrow_exception(named(refused));
  // A command for what this composition lacks would only fail; it is not walked.
  std::erase_if(commands,
                [&app](const WalkCommand& command) { return command.Offered && !command.Offered(*app); });
  std::unique_ptr<tirsane::gfx::Surface> surface;
  std::unique_ptr<tirsane::gfx::Surface> small;
  int result = 0;
  std::exception_ptr failure;
  try {
    // The bar as the window opens it on an isolated profile: nobody signed in, the company profile
    // answered.
    AppBarWiring::Attach(app, AppBarSignIn{manifest.Edition == HaulvaneEdition::Admin}, options);
    app->Resize(Width, Height);

    base::Task<> loaded = WaitIdleAsync(*app, app->Pending()->WhenIdleAsync());
    co_await loaded;

    surface = MakeSurface([] { return tirsane::gfx::Surface::Create(Width, Height); });
    small = MakeSurface([] { return tirsane::gfx::Surface::Create(SmallWidth, SmallHeight); }, SmallWidth,
                        SmallHeight);

    auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app->Shell());
    ModuleShower show = [shell](const std::string& key) { return shell && shell->Show(key); };
    base::Task<std::vector<Screen>> walking =
        WalkModulesAsync(*app, app->Modules(), show, *surface, out, small.get(), std::move(commands));
    std::vector<Screen> screens = co_await walking;

    std::vector<HaulvaneApp::LoadFailure> loads = app->LoadFailures();
    // What the walk says names the user's profile, never the copy that is about to go.
    for (auto& [module, loadFailure] : loads) loadFailure = named(loadFailure);
    for (auto& screen : screens) {
      if (screen.Error) screen.Error = named(screen.Error);
      if (scratch)
        for (auto& finding : screen.Findings) finding = scratch->Named(std::move(finding));
    }
    std::string report = Report(screens, loads);
    if (scratch)
      for (const std::string& link : scratch->Outside()) {
        report +=
            "link    " + link + " leads out of the profile: walked as an empty folder, nothing written there";
        report += NewLine;
      }
    base::Files::WriteAllTextAtomic(out / ReportFileName, report, base::Files::Access::AsBefore);
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    for (const auto& screen : screens) {
      if (screen.Error || !screen.Findings.empty()) result = 1;
    }
    if (walked) *walked = std::move(screens);
  } catch (...) {
    failure = std::current_exception();
  }
  small.reset();
  surface.reset();
  app->Dispose();
  if (failure) std::rethrow_exception(named(failure));
  co_return result;
}

}  // namespace host
