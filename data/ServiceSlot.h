#pragma once
// One hook of a layer's services: the service installed by a later subsystem (or a test),
// else the desktop default. Main thread only.

#include <memory>
#include <utility>

namespace mz {

template <class Interface, class Default>
class ServiceSlot {
public:
    Interface& Get() { return installed_ ? *installed_ : Fallback(); }
    // Installs `service` (null: the default again) and returns the one it replaces.
    std::shared_ptr<Interface> Set(std::shared_ptr<Interface> service) {
        return std::exchange(installed_, std::move(service));
    }

private:
    static Default& Fallback() {
        static Default fallback;
        return fallback;
    }
    std::shared_ptr<Interface> installed_;
};

}  // namespace mz
