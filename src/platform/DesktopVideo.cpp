/*
 * Posts Failed when no video can play; otherwise the sheet's dismissal or end yields Skipped or
 * Finished.
 */
#include "platform/DesktopVideo.h"

#include "engine/Engine.h"
#include "platform/AdSheet.h"

namespace urchin {

void DesktopVideo::Show(Delegate<VideoResult> onResult) {
  // The inner lambda copies its captures because it runs after Show has returned.
  const auto report = [&](VideoResult result) -> Action { return [onResult, result] { onResult(result); }; };
  if (fails || !IsReady()) return Engine::Instance().Post(report(VideoResult::Failed));
  playing = OpenPlatformLayer("Video");
  AdSheet& sheet = playing->Get<AdSheet>();
  sheet.onDismissed = report(VideoResult::Skipped);
  sheet.onFinished = report(VideoResult::Finished);
}

}  // namespace urchin
