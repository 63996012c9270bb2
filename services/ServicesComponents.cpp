#include "services/ServicesComponents.h"

#include <memory>
#include <utility>

#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "services/AnalyticsManager.h"
#include "services/BrowserManager.h"
#include "services/CaptureMovie.h"
#include "services/Framerate.h"
#include "services/InitBrowserScript.h"
#include "services/MultipleScreenshots.h"
#include "services/PreloadLoading.h"

namespace mz {
namespace {

// The analytics hook over the manager (made on first use).
class Analytics : public IAnalyticsService {
public:
    void EnsureStarted() override { AnalyticsManager::Instance(); }
    void SendEventImpl(std::string_view name, Parameters parameters) override {
        if (AnalyticsManager* manager = AnalyticsManager::Instance())
            manager->sendEventImpl(name, std::move(parameters));
    }
};

}  // namespace

void RegisterServicesComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, MultipleScreenshots);
    MZ_REGISTER_COMPONENT(registry, CaptureMovie);
    MZ_REGISTER_COMPONENT(registry, Framerate);
    MZ_REGISTER_COMPONENT(registry, BrowserManager);
    MZ_REGISTER_COMPONENT(registry, InitBrowserScript);
    MZ_REGISTER_COMPONENT(registry, PreloadLoading);
    MZ_REGISTER_COMPONENT(registry, AnalyticsManager);
}

void InstallServices() {
    ServiceHooks::SetAnalytics(std::make_shared<Analytics>());
}

}  // namespace mz
