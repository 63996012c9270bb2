#pragma once
// Component types by name, for scenes and templates described as data. Each
// library registers its own types from a function the program calls at start-up
// (static registrars would be dropped by the linker from static libraries).

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DataValue.h"
#include "engine/Math.h"
#include "engine/TextHash.h"

namespace mz {

// Bad scene or template data; the message names the file and the node.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One component's parameters in a data file, with typed readers. A present value
// of the wrong type is an error (Fail), a missing one gives the default.
class ComponentParams {
public:
    ComponentParams(const DataValue& params, std::string_view file, std::string_view nodePath)
        : params_(params), file_(file), nodePath_(nodePath) {}
    // Parameters given as a JSON library value (made in code, or in a test), copied.
    ComponentParams(const nlohmann::json& params, std::string_view file, std::string_view nodePath);

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    Vector2 Vec2(std::string_view key, const Vector2& fallback) const;
    Vector3 Vec3(std::string_view key, const Vector3& fallback) const;
    Vector4 Vec4(std::string_view key, const Vector4& fallback) const;
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    Color ColorValue(std::string_view key, const Color& fallback) const;
    // The same forms as ColorValue's, read from one value; nothing for any other.
    static std::optional<Color> ColorOf(const DataValue& value);
    // A list of texts; none when the key is not there, and Fail(message) for any other
    // value or a list holding one.
    std::optional<std::vector<std::string>> Strings(std::string_view key, std::string_view message) const;
    // Null when the key is not there.
    const DataValue* Raw(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::shared_ptr<DataDocument> copied_;  // the values of a JSON library value
    const DataValue& params_;
    std::string_view file_;
    std::string_view nodePath_;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Global();

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    void Add(std::string name, Factory factory);
    bool Contains(std::string_view name) const;
    // Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    TextMap<Factory> factories_;
};

// The engine's own component types.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace mz

// Registers component class `Type` under its own name, so the name is written once.
#define MZ_REGISTER_COMPONENT(registry, Type) (registry).Register<Type>(#Type)
