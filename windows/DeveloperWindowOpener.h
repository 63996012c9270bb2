#pragma once
// Opens one developer window (DeveloperWindows) once the menu scene has settled: on its
// third frame, when every window listens.

#include <string>

#include "engine/Component.h"

namespace mz {

class DeveloperWindowOpener : public ComponentOf<DeveloperWindowOpener, Component> {
public:
    std::string windowName;

    // Parameters: "window".
    void Load(const ComponentParams& params) override;

protected:
    void Update() override;

private:
    int frames_ = 0;
};

}  // namespace mz
