#include "engine/Template.h"

#include <map>

#include "engine/ComponentRegistry.h"
#include "engine/DataJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace mz {
namespace {

using nlohmann::json;

// Never destroyed: at exit the process hands its memory back at once, while freeing the
// parsed scenes node by node took about a millisecond of every quit.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const Template>, std::less<>>;
    return *cache;
}

// Line and column (both from 1) of a byte offset, for parse errors.
std::string Where(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

class NodeParser {
public:
    explicit NodeParser(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw AssetError(file_ + ": node '" + path + "': " + message);
    }

    Vector3 Vec3(const json& v, const std::string& path, const char* key) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(path, std::string("'") + key + "' must be an array of three numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // `depth`: the node's level, 1 for a top node. The components' parameters are moved
    // out of `j` (the parsed file, dropped once its nodes are read), not copied.
    NodeDesc Node(json& j, const std::string& parentPath, int depth) const {
        NodeDesc node;
        if (!j.is_object()) Fail(parentPath.empty() ? "(top)" : parentPath + "/?", "a node must be an object");
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) Fail(parentPath + "/?", "'name' must be a string");
            node.name = it->get<std::string>();
        }
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        if (depth > Template::kMaxDepth)
            Fail(node.path, "nodes nest deeper than " + std::to_string(Template::kMaxDepth) + " levels");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            json& v = it.value();
            if (key == "name") continue;
            if (key == "active") {
                if (!v.is_boolean()) Fail(node.path, "'active' must be true or false");
                node.active = v.get<bool>();
                node.hasActive = true;
            } else if (key == "layer") {
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 31)
                    Fail(node.path, "'layer' must be an integer from 0 to 31");
                node.layer = v.get<int>();
            } else if (key == "tag") {
                if (!v.is_string()) Fail(node.path, "'tag' must be a string");
                node.tag = v.get<std::string>();
            } else if (key == "position") {
                node.position = Vec3(v, node.path, "position");
            } else if (key == "rotation") {
                node.rotation = Vec3(v, node.path, "rotation");
            } else if (key == "scale") {
                node.scale = Vec3(v, node.path, "scale");
            } else if (key == "template") {
                if (!v.is_string() || v.get<std::string>().empty())
                    Fail(node.path, "'template' must be a template path");
                node.templatePath = v.get<std::string>();
            } else if (key == "components") {
                if (!v.is_array()) Fail(node.path, "'components' must be an array");
                for (json& c : v) {
                    const auto typeName = c.is_object() ? c.find("type") : c.end();
                    if (!c.is_object() || typeName == c.end() || !typeName->is_string())
                        Fail(node.path, "every component needs a \"type\" name");
                    std::string type = typeName->get<std::string>();
                    if (!ComponentRegistry::Global().Contains(type))
                        Fail(node.path, "unknown component type '" + type + "'");
                    node.components.push_back({std::move(type), std::move(c)});
                }
            } else if (key == "children") {
                if (!v.is_array()) Fail(node.path, "'children' must be an array");
                for (json& child : v) node.children.push_back(Node(child, node.path, depth + 1));
            } else {
                Fail(node.path, "unknown key '" + key + "'");
            }
        }
        return node;
    }

private:
    const std::string& file_;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& file, bool isScene) {
    json j;
    try {
        j = ParseDataJson(text);
    } catch (const json::parse_error& e) {
        throw AssetError(file + ": " + Where(text, e.byte == 0 ? 0 : e.byte - 1) + ": malformed JSON");
    } catch (const json::exception&) {
        // The parser's other refusal: a number beyond what a double holds (out_of_range),
        // which would otherwise end the program.
        throw AssetError(file + ": malformed JSON: a number out of range");
    }
    auto t = std::make_shared<Template>();
    t->file_ = file;
    NodeParser parser(t->file_);
    if (isScene) {
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            throw AssetError(file + ": a scene file needs an \"objects\" array");
        for (json& node : j["objects"]) t->roots_.push_back(parser.Node(node, "", 1));
    } else {
        t->roots_.push_back(parser.Node(j, "", 1));
    }
    return t;
}

std::shared_ptr<const Template> Template::Load(std::string_view path, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string relative = "templates/" + std::string(path) + ".json";
    auto text = Resources::ReadFile(relative);
    if (!text) {
        error = relative + ": no such template";
        return nullptr;
    }
    try {
        auto parsed = Parse(*text, relative, false);
        parsed->path_ = std::string(path);
        cache.emplace(std::string(path), parsed);
        return parsed;
    } catch (const AssetError& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    std::string error;
    auto t = Load(path, error);
    if (!t) Log::Error(error);
    return t;
}

void Template::ClearCache() {
    Cache().clear();
}

std::shared_ptr<const Template> LoadSceneFile(std::string_view name, std::string& error) {
    const std::string key = "scene:" + std::string(name);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string relative = "scenes/" + std::string(name) + ".json";
    auto text = Resources::ReadFile(relative);
    if (!text) {
        error = relative + ": no such scene";
        return nullptr;
    }
    try {
        auto parsed = Template::Parse(*text, relative, true);
        cache.emplace(key, parsed);
        return parsed;
    } catch (const AssetError& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace mz
