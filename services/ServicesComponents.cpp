#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/CaptureMovie.h"
#include "services/Framerate.h"
#include "services/MultipleScreenshots.h"

namespace mz {

void RegisterServicesComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, MultipleScreenshots);
    MZ_REGISTER_COMPONENT(registry, CaptureMovie);
    MZ_REGISTER_COMPONENT(registry, Framerate);
}

}  // namespace mz
