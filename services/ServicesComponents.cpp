#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/BrowserManager.h"
#include "services/CaptureMovie.h"
#include "services/Framerate.h"
#include "services/InitBrowserScript.h"
#include "services/MultipleScreenshots.h"
#include "services/PreloadLoading.h"

namespace mz {

void RegisterServicesComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, MultipleScreenshots);
    MZ_REGISTER_COMPONENT(registry, CaptureMovie);
    MZ_REGISTER_COMPONENT(registry, Framerate);
    MZ_REGISTER_COMPONENT(registry, BrowserManager);
    MZ_REGISTER_COMPONENT(registry, InitBrowserScript);
    MZ_REGISTER_COMPONENT(registry, PreloadLoading);
}

}  // namespace mz
