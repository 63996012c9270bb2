// Where two readings of a scene or template file part: the first field of the first
// node (depth first) that differs, the components' parameters compared kind by kind
// (1u, 1 and 1.0 differ). Empty when they read the same.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Template.h"

namespace mz::test {

// The key counts as well as the value, at each level, and members are paired by position. So
// {"a":1,"b":2} and {"b":2,"a":1} differ, because the first pair already has the keys a and b.
inline bool SameValue(const DataValue& a, const DataValue& b) {
    if (a.kind() != b.kind() || a.Key() != b.Key()) return false;
    switch (a.kind()) {
        case DataValue::Kind::kArray:
        case DataValue::Kind::kObject:
            // The sizes are compared first, since the loop indexes b with a's count.
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameValue(a[i], b[i])) return false;
            return true;
        case DataValue::Kind::kFloat: {
            const double x = a.As<double>(), y = b.As<double>();
            // The sign bit keeps 0.0 and -0.0 apart, which == takes as equal. A NaN equals
            // nothing, itself included, so two NaNs count as different.
            return x == y && std::signbit(x) == std::signbit(y);
        }
        case DataValue::Kind::kSigned:
            return a.As<std::int64_t>() == b.As<std::int64_t>();
        case DataValue::Kind::kUnsigned:
            return a.As<std::uint64_t>() == b.As<std::uint64_t>();
        case DataValue::Kind::kBool:
            return a.AsBool() == b.AsBool();
        case DataValue::Kind::kString:
            return a.AsString() == b.AsString();
        case DataValue::Kind::kNull:
            return true;
    }
    return false;
}

// The value as JSON text, for a message.
inline std::string Described(const DataValue& v) {
    // Strings and keys are put in quotes without escaping, so the text is for reading and not for
    // parsing back.
    switch (v.kind()) {
        case DataValue::Kind::kArray:
        case DataValue::Kind::kObject: {
            std::string out = v.IsArray() ? "[" : "{";
            for (const DataValue& item : v) {
                // The opening bracket is one character, so a longer text means an item is already
                // there: the items 1 and 2 give "[1", then "[1,", then "[1,2".
                if (out.size() > 1) out += ",";
                if (v.IsObject()) out += "\"" + std::string(item.Key()) + "\":";
                out += Described(item);
            }
            return out + (v.IsArray() ? "]" : "}");
        }
        case DataValue::Kind::kFloat:
            // to_string keeps six decimals: 0.1234561 and 0.1234562 both print as 0.123456, though
            // SameValue tells them apart.
            return std::to_string(v.As<double>());
        case DataValue::Kind::kSigned:
            return std::to_string(v.As<std::int64_t>());
        case DataValue::Kind::kUnsigned:
            // The u suffix shows a difference of kind alone, as in "1u against 1".
            return std::to_string(v.As<std::uint64_t>()) + "u";
        case DataValue::Kind::kBool:
            return v.AsBool() ? "true" : "false";
        case DataValue::Kind::kString:
            return "\"" + std::string(v.AsString()) + "\"";
        case DataValue::Kind::kNull:
            return "null";
    }
    return {};
}

// Declared ahead because NodeDiffers and this function call each other down the tree. The default
// for where may stand only in this declaration.
inline std::string NodesDiffer(const std::vector<NodeDesc>& a, const std::vector<NodeDesc>& b,
                               const std::string& where = "");

// Returns at the first difference, so the order of the checks decides which one is reported. The
// message names the node by a's path, while a differing name or path is quoted from b.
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
    // Equal counts are needed before the loop, which uses one index for both lists.
    if (a.components.size() != b.components.size()) return at + "number of components";
    for (std::size_t i = 0; i < a.components.size(); ++i) {
        if (a.components[i].type != b.components[i].type) return at + "type of component " + std::to_string(i);
        // Both params pointers are dereferenced unchecked, so each component must have its
        // parameters set.
        if (!SameValue(*a.components[i].params, *b.components[i].params))
            return at + "parameters of component " + std::to_string(i) + ": " + Described(*a.components[i].params) +
                   " against " + Described(*b.components[i].params);
    }
    // Children come last, which makes the search depth first: a node's own fields are reported
    // before anything below it.
    return NodesDiffer(a.children, b.children, a.path);
}

inline std::string NodesDiffer(const std::vector<NodeDesc>& a, const std::vector<NodeDesc>& b,
                               const std::string& where) {
    // A missing node shows up as a count and not by name, for example "under 'Root': 3 nodes
    // against 2". At the top level the quoted path is empty.
    if (a.size() != b.size())
        return "under '" + where + "': " + std::to_string(a.size()) + " nodes against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::string difference = NodeDiffers(a[i], b[i]); !difference.empty()) return difference;
    return "";
}

}  // namespace mz::test
