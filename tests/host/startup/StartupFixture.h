#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/TestFolder.h"
#include "host/install/HttpsFixture.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "host/start/InstallStart.h"
#include "host/startup/HaulvaneStartup.h"
#include "host/startup/StartScreen.h"
#include "support/FakeAuthority.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"

namespace host_tests {

// A fake install over HTTPS and a fake sign-in authority, and the window's part played by the test:
// frames rendered to a surface, clicks and typing through the scene's own entries.
class StartupFixture : public ::testing::Test {
 protected:
  StartupFixture() {
    Serve("Acme");
    install_.server.On("GET", "/api/environments",
                       test_support::Reply{200, R"([{"name":"prod"},{"name":"test"}])"});
  }

  void Serve(const std::string& name) {
    install_.server.On("GET", "/install.json",
                       test_support::Reply{200, R"({"name":")" + name +
                                                    R"(","tenantId":"tenant-1","signInClientId":"client-1",)"
                                                    R"("scopes":["api://acme/.default"],"dataUrl":")" +
                                                    install_.Address("/data/") + R"(","apiUrl":")" +
                                                    install_.Address("/api/") + "\"}"});
  }

  host::SignInSettings Sign() const {
    host::SignInSettings settings;
    settings.Instance = authority_.Instance();
    settings.FinderClientId = "finder-app";
    settings.DirectoryAddress = install_.Address("/api/installs");
    return settings;
  }

  std::shared_ptr<host::IInstallSession> SessionOver(const host::SignInOptions& options) {
    auto http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>(
        base::http::CurlHttpHandler::Options{authority_.CaFile()}));
    return std::make_shared<host::MsalInstallSession>(std::make_shared<host::MsalSignInSession>(
        options,
        host::MsalSignInSession::Platform{http, browser_ ? browser_ : authority_.Browser(), signInLimit_}));
  }

  // Sessions and the web client over the fakes; no company finder unless asked for.
  host::HaulvaneStartup::Substitutes Fakes(host::HaulvaneStartup::AppBuilder builder = nullptr) {
    host::HaulvaneStartup::Substitutes substitutes;
    substitutes.Builder = std::move(builder);
    substitutes.Http = install_.http;
    substitutes.SessionFor = [this](const host::InstallConnection& connection) {
      return SessionOver(host::InstallSignIn::Options(connection, options_, Sign()));
    };
    return substitutes;
  }

  void WithFinder(host::HaulvaneStartup::Substitutes& substitutes) {
    substitutes.DirectorySessionFor = [this] {
      return SessionOver(host::InstallSignIn::FindOptions(options_, Sign()));
    };
  }

  // One frame of the window: the size first, then the scene renders (and drains what was posted).
  void Frame(host::HaulvaneStartup& startup, bool resize = true) {
    if (resize) startup.Resize(static_cast<float>(Width), static_cast<float>(Height));
    startup.Scene()->Render(surface_->Canvas(), 0.016f);
  }

  // Renders frames until `done` holds; false after ten seconds.
  bool FramesUntil(host::HaulvaneStartup& startup, const std::function<bool()>& done, bool resize = true) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      Frame(startup, resize);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  bool StepBecomes(host::HaulvaneStartup& startup, host::StartStep step) {
    return FramesUntil(startup, [&] { return startup.Start()->Step() == step; });
  }

  // The column as a reader sees it: "# title", plain text, "[button]" and "<address>".
  static std::vector<std::string> Pieces(const host::StartScreen& screen) {
    std::vector<std::string> pieces;
    for (const auto& child : screen.Column()->Children()) {
      if (auto label = std::dynamic_pointer_cast<tirsane::Label>(child))
        pieces.push_back("# " + label->Text());
      else if (auto button = std::dynamic_pointer_cast<tirsane::Button>(child))
        pieces.push_back("[" + button->Text() + "]");
      else if (std::dynamic_pointer_cast<tirsane::TextBox>(child))
        pieces.push_back("<address>");
      else if (auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(child))
        pieces.push_back(text->Text());
    }
    return pieces;
  }

  static std::shared_ptr<tirsane::Button> ButtonOf(const host::StartScreen& screen, const std::string& text) {
    for (const auto& child : screen.Column()->Children())
      if (auto button = std::dynamic_pointer_cast<tirsane::Button>(child); button && button->Text() == text)
        return button;
    ADD_FAILURE() << "no button " << text;
    return nullptr;
  }

  static void ClickAt(tirsane::UiScene& scene, const tirsane::gfx::Rect& bounds) {
    tirsane::gfx::Point at{bounds.MidX(), bounds.MidY()};
    scene.PointerMove(at);
    scene.PointerDown({at});
    scene.PointerUp({at});
  }

  void Click(host::HaulvaneStartup& startup, const std::string& text) {
    if (auto button = ButtonOf(*startup.Screen(), text)) ClickAt(*startup.Scene(), button->Bounds());
  }

  // Focuses the address box with a click and types as the window host would.
  void Type(host::HaulvaneStartup& startup, const std::string& text) {
    ClickAt(*startup.Scene(), startup.Screen()->AddressBox()->Bounds());
    for (char c : text) startup.Scene()->Focused()->OnTextInput(static_cast<char16_t>(c));
  }

  void Save(const std::string& name) const {
    surface_->SavePng((std::filesystem::temp_directory_path() / ("start-screen-" + name + ".png")).string());
  }

  static constexpr int Width = 1280;
  static constexpr int Height = 820;

  TestFolder folder_;
  HttpsInstall install_;
  test_support::FakeAuthority authority_;
  // The sessions' browser (null: the authority's own) and how long they wait for it.
  std::shared_ptr<host::IBrowserLauncher> browser_;
  std::optional<std::chrono::milliseconds> signInLimit_;
  // An isolated profile that may not reach remote installs: the start screen needs "--connect".
  host::HaulvaneAppOptions options_{folder_ / "alpha", false, true};
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(Width, Height);
};

}  // namespace host_tests
