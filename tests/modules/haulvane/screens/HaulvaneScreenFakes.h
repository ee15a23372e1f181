#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Task.h"
#include "base/wire/Types.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_screens_test {

template <class T>
base::wire::RecordList<T> ListOf(std::vector<T> rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& row : rows) list->push_back(std::move(row));
  return list;
}

// Drains the dispatcher until the task ends (ten seconds at most); the fault it ended with, or null.
inline std::exception_ptr RunOn(tirsane::FrameDispatcher& dispatcher, const base::Task<>& task) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    dispatcher.Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  dispatcher.Drain({});
  if (!task.IsCompleted()) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
  return task.IsFaulted() ? task.Exception() : nullptr;
}

// The fault's message, or "" for none.
inline std::string MessageOf(const std::exception_ptr& fault) {
  if (!fault) return "";
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "?";
}

// Places the element over width × height on a scene and renders a few frames.
inline void RenderOn(tirsane::UiScene& scene, const std::shared_ptr<tirsane::UiElement>& root, float width,
                     float height, const std::string& png = {}) {
  scene.SetRoot(root);
  tirsane::UiElement::Place(*root, tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  auto surface = tirsane::gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  if (!png.empty()) surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + png);
}

}  // namespace haulvane_screens_test
