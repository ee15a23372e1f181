#include "modules/chat/contracts/Dictation.h"

#include "base/Exceptions.h"

namespace modules::chat {

const DictationResult& DictationResult::TooShortResult() {
  static const DictationResult result{DictationOutcome::TooShort, std::string()};
  return result;
}

const DictationResult& DictationResult::NothingHeardResult() {
  static const DictationResult result{DictationOutcome::NothingHeard, std::string()};
  return result;
}

void NoAudioRecorder::Start() {
  throw base::InvalidOperationException(NoRecorderMessage);
}

AudioRecording NoAudioRecorder::Stop() {
  throw base::InvalidOperationException(NoRecorderMessage);
}

// The co_return is never reached, but it makes this a coroutine, so the exception travels in the
// task instead of leaving the call itself.
base::Task<std::string> NoTranscriber::TranscribeAsync(AudioRecording, base::CancellationToken) {
  throw base::NotSupportedException("This build has no speech transcriber configured.");
  co_return std::string();
}

}  // namespace modules::chat
