/*
 * Records between Begin and EndAsync and turns the audio into trimmed text, with one flag deciding
 * whether either call has anything to do.
 */
#include "modules/chat/services/DictationService.h"

#include <utility>

#include "base/Text.h"

namespace modules::chat {

DictationService::DictationService(std::shared_ptr<IAudioRecorder> recorder,
                                   std::shared_ptr<ISpeechTranscriber> transcriber)
    : recorder_(std::move(recorder)), transcriber_(std::move(transcriber)) {
  if (!recorder_) recorder_ = std::make_shared<NoAudioRecorder>();
  if (!transcriber_) transcriber_ = std::make_shared<NoTranscriber>();
}

void DictationService::Begin() {
  if (recording_) return;
  // Start comes before the flag: set earlier, a throw would leave it true and the next Begin would
  // do nothing.
  recorder_->Start();
  recording_ = true;
}

base::Task<DictationResult> DictationService::EndAsync(base::CancellationToken cancellation) {
  if (!recording_) co_return DictationResult::TooShortResult();
  // Cleared before stopping and transcribing, so a failure in either still lets the next Begin
  // start a recording.
  recording_ = false;
  AudioRecording recording = recorder_->Stop();
  base::Task<std::string> transcription = transcriber_->TranscribeAsync(std::move(recording), cancellation);
  const std::string heard = co_await std::move(transcription);
  const std::string text = base::Trim(heard);
  if (text.empty()) co_return DictationResult::NothingHeardResult();
  co_return DictationResult{DictationOutcome::Text, text};
}

}  // namespace modules::chat
