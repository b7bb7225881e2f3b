/*
 * Gives each service of the run its desktop implementation, so no pointer is null before something
 * replaces it.
 */
#include "platform/Platform.h"

#include "platform/DesktopAdNetwork.h"
#include "platform/DesktopStore.h"
#include "platform/DesktopVideo.h"

namespace urchin {

Platform::Platform()
    : ads(std::make_unique<DesktopAdNetwork>()),
      video(std::make_unique<DesktopVideo>()),
      urls(std::make_unique<DesktopUrlOpener>()),
      store(std::make_unique<DesktopStore>()) {}

}  // namespace urchin
