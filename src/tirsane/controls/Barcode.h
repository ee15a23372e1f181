#pragma once

#include <string>

#include "tirsane/controls/BarcodeState.h"
#include "tirsane/controls/BarcodeSymbology.h"
#include "tirsane/controls/PrintElement.h"

namespace tirsane {

// A value printed as a Code 128 barcode with the value under the bars. A value that cannot be printed
// draws a labelled box instead; the element never throws.
class Barcode : public PrintElement {
 public:
  const std::string& Value() const { return value_; }
  void SetValue(std::string value) { Assign(value_, std::move(value)); }
  BarcodeSymbology Symbology() const { return symbology_; }
  void SetSymbology(BarcodeSymbology value) { Assign(symbology_, value); }
  bool ShowText() const { return showText_; }
  void SetShowText(bool value) { Assign(showText_, value); }

  BarcodeState State() const;
  // Why the value is Invalid.
  std::string Reason() const;

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  void DrawBars(gfx::Canvas& canvas) const;
  void DrawBox(gfx::Canvas& canvas, BarcodeState state) const;

  std::string value_;
  BarcodeSymbology symbology_ = BarcodeSymbology::Code128;
  bool showText_ = true;
};

}  // namespace tirsane
