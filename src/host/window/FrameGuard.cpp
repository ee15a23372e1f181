/*
 * Runs the scene's drawing and advance, and takes input faults, so that a failure becomes a report
 * instead of ending the loop. Render, Advance and Input each let std::bad_alloc through and send
 * other failures to ReportWith, which uses FaultKey to tell whether a fault is new. The set of
 * seen faults is shared, so one first met in a frame stays quiet when an input raises it later.
 */
#include "host/window/FrameGuard.h"

#include <iostream>
#include <new>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"

namespace host {

// The first initialiser copies the reporter and the second moves it away. Members are initialised
// in declaration order, so reporter_ must stay declared before inputReporter_.
FrameGuard::FrameGuard(Reporter reporter)
    : reporter_(reporter ? reporter : Reporter(&FrameGuard::WriteToStandardError)),
      inputReporter_(reporter ? std::move(reporter) : Reporter(&FrameGuard::WriteInputFaultToStandardError)) {
}

bool FrameGuard::Render(tirsane::UiScene& scene, tirsane::gfx::Canvas& canvas, float elapsedSeconds) {
  const int saveCount = canvas.SaveCount();
  try {
    scene.Render(canvas, elapsedSeconds);
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // Saves left open by the interrupted draw would otherwise carry over into the next frame.
    canvas.RestoreToCount(saveCount);
    Report(std::current_exception());
    return false;
  }
}

bool FrameGuard::Advance(tirsane::UiScene& scene, float elapsedSeconds) {
  try {
    scene.Advance(elapsedSeconds);
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    Report(std::current_exception());
    return false;
  }
}

void FrameGuard::Input(std::exception_ptr failure) {
  if (!failure) return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    ReportWith(inputReporter_, std::move(failure));
  }
}

void FrameGuard::Report(std::exception_ptr failure) {
  ReportWith(reporter_, std::move(failure));
}

void FrameGuard::ReportWith(const Reporter& reporter, std::exception_ptr failure) {
  if (!failure) return;
  // The key goes in before the reporter runs, so a reporter that throws is not called again for
  // the same fault.
  if (!reported_.insert(FaultKey(failure)).second) return;
  try {
    reporter(failure);
  } catch (...) {
    // A reporter that fails must not take the loop down with it.
  }
}

void FrameGuard::WriteToStandardError(std::exception_ptr failure) {
  std::cerr << "[Tirsane] A frame could not be drawn: " << base::ErrorSentence::Of(failure) << '\n'
            << std::flush;
}

void FrameGuard::WriteInputFaultToStandardError(std::exception_ptr failure) {
  std::cerr << "[Tirsane] An input could not be handled: " << base::ErrorSentence::Of(failure) << '\n'
            << std::flush;
}

std::string FrameGuard::FaultKey(const std::exception_ptr& failure) {
  std::string type;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    type = base::ExceptionFullTypeName(e);
  } catch (...) {
    type = "System.Exception";
  }
  return type + "|" + base::ExceptionMessage(failure) + "|";
}

}  // namespace host
