// The quarnix-admin executable: checks the command line, then either walks every screen headless
// (check mode) or opens the window on the start-up driver.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/http/CurlHttpHandler.h"
#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/launch/HaulvaneLaunch.h"
#include "host/launch/ProfileLock.h"
#include "host/launch/WayOut.h"
#include "host/startup/HaulvaneStartup.h"
#include "host/walk/ScreenWalk.h"
#include "host/window/TirsaneHost.h"
#include "tirsane/scene/UiScene.h"

namespace {

constexpr const char* Prefix = "[quarnix-admin] ";

void Complain(const std::string& message) {
  std::fprintf(stderr, "%s%s\n", Prefix, message.c_str());
  std::fflush(stderr);
}

// The windowed run: the window opens on a thread of its own while the start-up is composed here, then
// the start-up driver decides what it shows and swaps it; the window loop runs on this thread until the
// window closes.
int RunWindowed(const host::HaulvaneAppManifest& manifest, const host::HaulvaneAppOptions& options,
                bool connect) {
  std::shared_ptr<host::HaulvaneStartup> startup;
  // The window resizes whatever the driver shows, the start screen or the application.
  host::TirsaneHostOptions window =
      host::HaulvaneStartup::HostOptions(manifest, [&startup] { return startup; });
  // The window loads its drawing libraries on the opening thread while the composition runs here; the
  // network library waits to load until the window has been made, rather than hold the loader's lock
  // and the address space meanwhile: requests the composition makes go out then.
  base::http::CurlHttpHandler::PreloadHold preloads;
  window.OnOpened = [&preloads] { preloads.Release(); };
  window.OnStartAbandoned = [](std::exception_ptr failure) { Complain(base::ErrorSentence::Of(failure)); };
  host::PreparedWindow prepared = host::TirsaneHost::Open(window);
  // GLFW's start (some 20 ms) runs alone: beside the composition's own start it takes a third longer, and
  // the composition has time to spare while the window is made. Without a display nothing is composed:
  // the run ends with the sentence saying why.
  if (!prepared.WaitForDisplay()) prepared.ThrowRefusal();
  std::shared_ptr<tirsane::UiScene> scene = host::HostThread::Run<std::shared_ptr<tirsane::UiScene>>(
      [&]() -> base::Task<std::shared_ptr<tirsane::UiScene>> {
        base::Task<std::shared_ptr<host::HaulvaneStartup>> beginning = host::HaulvaneStartup::BeginAsync(
            manifest, options, connect, {}, editions::EditionExtensions::Create());
        startup = co_await beginning;
        co_return startup->Scene();
      });
  const int code = host::TirsaneHost::Run(*scene, std::move(prepared));
  // A close that named on standard error what it did not save (or may not have) ends with 3.
  return code == 0 && startup && startup->LostWork() ? 3 : code;
}

// `profileLock` is the caller's, so that the lock is held until the process has finished with the
// profile, the close's saves included.
int Main(std::span<const std::string> args, std::optional<host::ProfileLock>& profileLock) {
  const host::HaulvaneAppManifest& manifest = editions::HaulvaneApps::Admin();
  host::HaulvaneAppOptions options;
  std::optional<std::string> walkDirectory;
  try {
    options = host::HaulvaneLaunch::Parse(args, manifest.ProfileDirectory);
    walkDirectory = host::ScreenWalk::DirectoryOf(args);
  } catch (const base::ArgumentException&) {
    Complain(base::ErrorSentence::Of(std::current_exception()));
    return 2;
  }

  if (walkDirectory) {
    if (!options.Isolated) {
      Complain("'--screen-walk' needs an isolated profile: add '--data-dir <dir>'.");
      return 2;
    }
    return host::HostThread::Run<int>([&] {
      return host::ScreenWalk::RunAsync(manifest, options, *walkDirectory,
                                        editions::EditionExtensions::Create());
    });
  }
  // Before the window opens, so that a second window on the profile ends at once with its sentence
  // (exit 1) and never shows.
  profileLock.emplace(options.DataDir);
  // Said once here, and in the window's notice bar.
  if (const std::optional<std::string> unguarded = host::ProfileLock::Unguarded()) Complain(*unguarded);
  return RunWindowed(manifest, options, host::HaulvaneLaunch::Connect(args));
}

}  // namespace

int main(int argc, char** argv) {
  // A peer that closed its end (a display, a server, a child's pipe) is an error on the write, never the
  // end of the program: not every library sends with MSG_NOSIGNAL, Xlib among them.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  // Past the launch checks nothing is caught on the way up; a failure of the start-up or of the walk
  // ends the process here with its sentence rather than an abort.
  int code = 1;
  std::optional<host::ProfileLock> profileLock;
  try {
    code = Main(args, profileLock);
  } catch (...) {
    Complain(base::ErrorSentence::Of(std::current_exception()));
  }
  // Nothing of the program runs on while the exit's handlers tear down the libraries and statics it
  // uses: streams, library loads and the pool's work end first.
  host::FinishBeforeExit(code);
  return code;
}
