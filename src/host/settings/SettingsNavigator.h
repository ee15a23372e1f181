#pragma once

#include <functional>
#include <string>
#include <utility>

namespace host {

// Opens the host's Settings surface at one category, for a module page that names a setting (the
// platform URL on Administration's unreachable page). The composition root attaches the window's
// surface once the shell exists; until then, and where no surface is composed, Open answers false and
// the caller keeps its own page. UI thread only.
class SettingsNavigator {
 public:
  using Opener = std::function<bool(const std::string& category)>;

  // A later attachment replaces the earlier one; an empty opener detaches.
  void Attach(Opener opener) { opener_ = std::move(opener); }
  bool IsAttached() const { return static_cast<bool>(opener_); }
  // True when the surface is shown with `category` selected.
  bool Open(const std::string& category) const { return opener_ && opener_(category); }

  // What a module's own Settings page says of where its settings are ("Monitor's"): on the host's
  // surface, and, where no surface is attached (none, or not yet), that this host has none.
  static std::string WhereSettingsAre(const SettingsNavigator* navigator, const std::string& whose) {
    std::string sentence = whose + " settings are on the host's Settings surface.";
    if (!navigator || !navigator->IsAttached()) sentence += " This host has not mounted one.";
    return sentence;
  }

 private:
  Opener opener_;
};

}  // namespace host
