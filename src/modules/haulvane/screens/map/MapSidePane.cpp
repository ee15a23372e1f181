#include "modules/haulvane/screens/map/MapSidePane.h"

#include "base/Exceptions.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::haulvane {

MapSidePane::MapSidePane(std::shared_ptr<tirsane::maps::LayerPanel> layers)
    : layers_(std::move(layers)), selection_(std::make_shared<SelectionPane>()) {
  if (!layers_) throw base::ArgumentNullException("layers");
  tabs_ = std::make_shared<tirsane::TabControl>();
  tabs_->SetHeaderHeight(HeaderHeight);
  tabs_->SetFontSize(HeaderFontSize);
  tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Layers", layers_));
  tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Selection", selection_));
  tabs_->SelectionChanged.Subscribe([this](int index) {
    if (!Compact()) rememberedTab_ = index;
  });
  AddChild(tabs_);
  SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 340, 400));
}

bool MapSidePane::Compact() const {
  return layers_->IsCollapsed();
}

void MapSidePane::ShowSelection(std::optional<tirsane::maps::MapFeatureRef> reference, std::string title,
                                std::string kindWord, const SelectionPane::Facts* facts) {
  CheckDrawThread();
  const bool present = reference.has_value();
  selection_->Show(std::move(reference), std::move(title), std::move(kindWord), facts);
  if (!present) return;
  rememberedTab_ = 1;
  if (!Compact()) tabs_->SetSelectedIndex(1);
}

void MapSidePane::Layout() {
  // The layer panel decides whether it folds in its own layout; behind the "Selection" tab nothing lays
  // it out, so it would never see the map narrow. It is laid out where its tab would show it.
  if (tabs_->SelectedIndex() != 0 && !IsStowed()) {
    const tirsane::gfx::Rect& b = Bounds();
    Place(*layers_, tirsane::gfx::Rect::FromLTRB(b.Right - tirsane::maps::LayerPanel::ExpandedWidth,
                                                 b.Top + HeaderHeight, b.Right, b.Bottom));
    layers_->Layout();
  }
  const bool compact = Compact();
  if (!IsStowed()) {
    const tirsane::gfx::Rect& b = Bounds();
    SelfSize(*this, tirsane::gfx::Rect::FromXYWH(b.Left, b.Top, compact ? 36 : 340, b.Height()));
  }
  const int tab = compact ? 0 : rememberedTab_;
  // Setting the index raises SelectionChanged; while compact that must not overwrite the remembered tab,
  // and while wide it sets what is remembered already.
  if (tabs_->SelectedIndex() != tab) tabs_->SetSelectedIndex(tab);
  tabs_->SetHeaderHeight(compact ? 0 : HeaderHeight);
  Place(*tabs_, Bounds());
  tirsane::UiElement::Layout();
}

void MapSidePane::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& theme = *tirsane::Theme::Current();
  const tirsane::gfx::Rect& b = Bounds();
  canvas.DrawRect(b, tirsane::gfx::FillPaint(theme.Colors.Surface));
  canvas.DrawLine(b.Left + 0.5f, b.Top, b.Left + 0.5f, b.Bottom,
                  tirsane::gfx::StrokePaint(theme.Colors.Border, 1));
}

}  // namespace modules::haulvane
