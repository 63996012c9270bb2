#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/CaptureMovie.h"
#include "services/Framerate.h"
#include "services/MultipleScreenshots.h"

namespace mz {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Register<MultipleScreenshots>("MultipleScreenshots");
    registry.Register<CaptureMovie>("CaptureMovie");
    registry.Register<Framerate>("Framerate");
}

}  // namespace mz
