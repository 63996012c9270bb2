#pragma once
// Scenes and packaged templates as data: JSON node trees under assets/.
//
//   node := { "name": str, "active": bool, "layer": int, "tag": str,
//             "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//             "components": [ { "type": str, "enabled": bool, ...parameters } ],
//             "children": [ node... ],
//             "template": path }      -- instead of components/children: an instance
//                                        of another template, with this node's overrides
//   scene file    (assets/scenes/<name>.json):    { "objects": [ node... ] }
//   template file (assets/templates/<path>.json): node
//
// Files are parsed and checked once (syntax, node shape, component type names) and
// kept; instantiation builds objects from the parsed tree.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataValue.h"
#include "engine/Math.h"

namespace mz {

struct NodeDesc {
    std::string name = "GameObject";
    std::string path;  // names from the file's top, for error messages
    bool active = true;
    bool hasActive = false;  // "active" given: a template instance keeps its template's flag otherwise
    std::optional<int> layer;
    std::optional<std::string> tag;
    std::optional<Vector3> position, rotation, scale;
    std::string templatePath;  // non-empty: an instance of that template
    struct ComponentDesc {
        std::string type;
        // The component's object in the file ("type" and "enabled" among its members),
        // kept in its file's values.
        const DataValue* params = nullptr;
    };
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;
};

// A parsed scene or template file.
class Template {
public:
    // Levels a tree of nodes may nest, within a file and across the templates it
    // instances (a top node is level 1). Deeper data is refused, naming the file and the
    // node: the readers and every walk over the objects recurse once per level.
    static constexpr int kMaxDepth = 256;

    // The template at assets/templates/<path>.json, parsed once and kept: the same
    // path always gives the same object, so its address is a key. Null (with an
    // error logged naming the file and node) when it is missing or malformed.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Same, with the error given back instead of logged.
    static std::shared_ptr<const Template> Load(std::string_view path, std::string& error);
    // Parses text as a template (isScene false) or scene file. Throws AssetError.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& file, bool isScene);
    // Parse's two readings, the first taken where it reads the text through. Straight
    // from the text: null for any file it does not take as it is (every faulty one among
    // them), never an error. Through the file's whole JSON tree: every file, and the
    // errors; slower (the tree is built, then read). The same nodes where both read a file.
    static std::shared_ptr<Template> ParseStraight(std::string_view text, const std::string& file, bool isScene);
    static std::shared_ptr<Template> ParseTree(const std::string& text, const std::string& file, bool isScene);
    static void ClearCache();

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // A template file has one root; a scene file any number.
    const std::vector<NodeDesc>& roots() const { return roots_; }

private:
    std::string file_;
    std::string path_;
    std::vector<NodeDesc> roots_;
    DataDocument values_;  // the components' parameters
};

// Reads the scene file assets/scenes/<name>.json. Null with `error` set when missing or bad.
std::shared_ptr<const Template> LoadSceneFile(std::string_view name, std::string& error);

}  // namespace mz
