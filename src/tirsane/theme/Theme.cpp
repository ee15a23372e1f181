/*
 * Keeps the current theme, one callback and one event in function-local statics, each made on
 * first use. SetCurrent stores the theme before it runs the callback and then raises Switched, so
 * listeners that read Current already see the new one.
 */
#include "tirsane/theme/Theme.h"

#include "base/Event.h"
#include "base/Exceptions.h"

namespace tirsane {

namespace {

std::shared_ptr<ThemeData>& Slot() {
  static std::shared_ptr<ThemeData> current;
  return current;
}

Theme::ChangedCallback& Callback() {
  static Theme::ChangedCallback callback;
  return callback;
}

}  // namespace

std::shared_ptr<ThemeData> Theme::Current() {
  auto& current = Slot();
  // Installs the dark theme silently: neither callback nor event runs.
  if (!current) current = ThemeData::Dark();
  return current;
}

void Theme::SetCurrent(std::shared_ptr<ThemeData> theme) {
  if (!theme) throw base::ArgumentNullException("value");
  Slot() = theme;
  if (const auto& callback = Callback()) callback(theme);
  Switched().Invoke(theme);
}

base::Event<std::shared_ptr<ThemeData>>& Theme::Switched() {
  static base::Event<std::shared_ptr<ThemeData>> switched;
  return switched;
}

const Theme::ChangedCallback& Theme::CurrentChanged() {
  return Callback();
}

void Theme::SetCurrentChanged(ChangedCallback callback) {
  Callback() = std::move(callback);
}

}  // namespace tirsane
