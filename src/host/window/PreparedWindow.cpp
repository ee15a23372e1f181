/*
 * Forwards to the opening it owns, and copes with having none, as after a move: the wait then
 * answers false and the refusal falls back to a general sentence.
 */
#include "host/window/PreparedWindow.h"

#include "base/Exceptions.h"
#include "host/window/GlfwSession.h"
#include "host/window/TexturePresenter.h"
#include "host/window/WindowOpening.h"

namespace host {

PreparedWindow::PreparedWindow(std::unique_ptr<WindowOpening> opening) : opening_(std::move(opening)) {}
// Defaulted here and not in the header, where WindowOpening is incomplete and unique_ptr could not
// delete it.
PreparedWindow::PreparedWindow(PreparedWindow&&) noexcept = default;
PreparedWindow& PreparedWindow::operator=(PreparedWindow&&) noexcept = default;
PreparedWindow::~PreparedWindow() = default;

bool PreparedWindow::WaitForDisplay() {
  return opening_ && opening_->WaitForDisplay();
}

void PreparedWindow::ThrowRefusal() {
  if (opening_) opening_->Take();
  throw base::InvalidOperationException("The window could not be opened.");
}

}  // namespace host
