#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane::testing {

// One change of an element made from another thread than its scene's drawing one. `Name` is what the
// guard must say, "<element kind>::<member>" (the kind without its namespace, as the dynamic type ends).
struct OffThreadChange {
  std::string Name;
  std::function<std::shared_ptr<UiElement>()> Make;
  std::function<void(UiElement&)> Change;
};

// A row whose element `make` builds and `change` changes, typed to the element's class.
template <class E, class Make, class Do>
OffThreadChange ChangeOf(std::string name, Make make, Do change) {
  return {std::move(name), [make] { return std::shared_ptr<UiElement>(make()); },
          [change](UiElement& element) { change(static_cast<E&>(element)); }};
}

template <class E, class Do>
OffThreadChange ChangeOf(std::string name, Do change) {
  return ChangeOf<E>(
      std::move(name), [] { return std::make_shared<E>(); }, std::move(change));
}

// True when `sentence` is the guard's for `name`: "[namespace::]Kind::Member ran on thread …".
inline bool Names(const std::string& sentence, const std::string& name) {
  const std::string said = name + " ran on thread ";
  return sentence.starts_with(said) || sentence.find("::" + said) != std::string::npos;
}

// Draws each row's element as a scene's root on this thread, makes the row's change on another, and
// expects the guard to have named the row's member. Returns the names of the rows it did not hear.
inline std::vector<std::string> ExpectEveryChangeNamed(const std::vector<OffThreadChange>& rows,
                                                       float width = 640, float height = 400) {
  std::vector<std::string> unheard;
  for (const OffThreadChange& row : rows) {
    SCOPED_TRACE(row.Name);
    ElementThreadGuardTestApi guard;
    UiScene scene;
    scene.SetDispatcher(std::make_shared<FrameDispatcher>());
    std::shared_ptr<UiElement> element = row.Make();
    element->SetBounds(gfx::Rect::FromXYWH(0, 0, width, height));
    scene.SetRoot(element);
    auto surface = gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
    scene.Render(surface->Canvas(), 0.016f);
    EXPECT_EQ(guard.Sentences(), std::vector<std::string>{});

    // An exception must not leave the other thread (it would end the process); it fails the row.
    std::string thrown;
    std::thread([&] {
      try {
        row.Change(*element);
      } catch (const std::exception& e) {
        thrown = e.what();
      }
    }).join();
    EXPECT_EQ(thrown, "");
    const std::vector<std::string> said = guard.Sentences();
    bool heard = false;
    for (const std::string& sentence : said) heard = heard || Names(sentence, row.Name);
    // What it heard instead, the first few: the inner changes the member made through its setters.
    std::string all;
    for (std::size_t i = 0; i < said.size() && i < 4; ++i)
      all += "\n  " + said[i].substr(0, said[i].find(" ran on"));
    if (said.size() > 4) all += "\n  … " + std::to_string(said.size()) + " in all";
    EXPECT_TRUE(heard) << row.Name << " changed the element from another thread unheard; the guard said:"
                       << (all.empty() ? std::string(" nothing") : all);
    if (!heard) unheard.push_back(row.Name);
  }
  return unheard;
}

}  // namespace tirsane::testing
