#include "host/window/PreparedWindow.h"

#include "host/window/WindowOpening.h"

namespace host {

PreparedWindow::PreparedWindow(std::unique_ptr<WindowOpening> opening) : opening_(std::move(opening)) {}
PreparedWindow::PreparedWindow(PreparedWindow&&) noexcept = default;
PreparedWindow& PreparedWindow::operator=(PreparedWindow&&) noexcept = default;
PreparedWindow::~PreparedWindow() = default;

bool PreparedWindow::WaitForDisplay() {
  return opening_ && opening_->WaitForDisplay();
}

}  // namespace host
