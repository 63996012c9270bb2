// Where two readings of a scene or template file part: the first field of the first
// node (depth first) that differs, the components' parameters compared kind by kind
// (json's == takes 1u, 1 and 1.0 as equal). Empty when they read the same.
#pragma once

#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Template.h"

namespace mz::test {

inline bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return false;
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i.key() != j.key() || !SameJson(*i, *j)) return false;
            return true;
        }
        case nlohmann::json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameJson(a[i], b[i])) return false;
            return true;
        }
        case nlohmann::json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return x == y && std::signbit(x) == std::signbit(y);
        }
        default:
            return a == b;
    }
}

inline std::string NodesDiffer(const std::vector<NodeDesc>& a, const std::vector<NodeDesc>& b,
                               const std::string& where = "");

inline std::string NodeDiffers(const NodeDesc& a, const NodeDesc& b) {
    const std::string at = "node '" + a.path + "': ";
    if (a.name != b.name) return at + "name '" + b.name + "'";
    if (a.path != b.path) return at + "path '" + b.path + "'";
    if (a.active != b.active || a.hasActive != b.hasActive) return at + "active";
    if (a.layer != b.layer) return at + "layer";
    if (a.tag != b.tag) return at + "tag";
    if (a.position != b.position) return at + "position";
    if (a.rotation != b.rotation) return at + "rotation";
    if (a.scale != b.scale) return at + "scale";
    if (a.templatePath != b.templatePath) return at + "template";
    if (a.components.size() != b.components.size()) return at + "number of components";
    for (std::size_t i = 0; i < a.components.size(); ++i) {
        if (a.components[i].type != b.components[i].type) return at + "type of component " + std::to_string(i);
        if (!SameJson(a.components[i].params, b.components[i].params))
            return at + "parameters of component " + std::to_string(i) + ": " + a.components[i].params.dump() +
                   " against " + b.components[i].params.dump();
    }
    return NodesDiffer(a.children, b.children, a.path);
}

inline std::string NodesDiffer(const std::vector<NodeDesc>& a, const std::vector<NodeDesc>& b,
                               const std::string& where) {
    if (a.size() != b.size())
        return "under '" + where + "': " + std::to_string(a.size()) + " nodes against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::string difference = NodeDiffers(a[i], b[i]); !difference.empty()) return difference;
    return "";
}

}  // namespace mz::test
