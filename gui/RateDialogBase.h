#pragma once
// What the rate prompts share: texts set once through the translator from scene paths
// (each wrapped at the characters per line its "wrap" entry gives), a WindowEvent
// listener for the dialog's own name (its verbs are its subclass's), and the queued sends.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class RateDialogBase : public WindowListener {
protected:
    // (parameter key, source text) of each text field, in the order of `texts`.
    virtual std::vector<std::pair<const char*, const char*>> TextFields() const = 0;

    void Load(const ComponentParams& params) override;
    void Awake() override;

    // Queues (name, verb) with an optional category.
    static void QueueWindow(const std::string& name, const std::string& verb, const std::string& category = {});
    void CloseSelf() const { QueueWindow(gameObject().name(), "Hide"); }

    std::vector<Ref<SpriteText>> texts;

private:
    std::vector<std::string> paths_;
    std::vector<int> wraps_;  // characters per line of each text; 0: no wrapping
};

}  // namespace mz
