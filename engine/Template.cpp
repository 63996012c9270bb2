#include "engine/Template.h"

#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/DataJson.h"
#include "engine/DataJsonReader.h"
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
    NodeParser(const std::string& file, DataDocument& values) : file_(file), values_(values) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw AssetError(file_ + ": node '" + path + "': " + message);
    }

    Vector3 Vec3(const json& v, const std::string& path, const char* key) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(path, std::string("'") + key + "' must be an array of three numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // `depth`: the node's level, 1 for a top node. The components' parameters are copied
    // into the file's values.
    NodeDesc Node(const json& j, const std::string& parentPath, int depth) const {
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
            const json& v = it.value();
            if (key == "name") continue;
            if (key == "active") {
                if (!v.is_boolean()) Fail(node.path, "'active' must be true or false");
                node.active = v.get<bool>();
                node.hasActive = true;
            } else if (key == "layer") {
                // Compared whole: a number beyond an int must not wrap into the range.
                if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 31)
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
                for (const json& c : v) {
                    const auto typeName = c.is_object() ? c.find("type") : c.end();
                    if (!c.is_object() || typeName == c.end() || !typeName->is_string())
                        Fail(node.path, "every component needs a \"type\" name");
                    std::string type = typeName->get<std::string>();
                    if (!ComponentRegistry::Global().Contains(type))
                        Fail(node.path, "unknown component type '" + type + "'");
                    node.components.push_back({std::move(type), &values_.Copy(c)});
                }
            } else if (key == "children") {
                if (!v.is_array()) Fail(node.path, "'children' must be an array");
                for (const json& child : v) node.children.push_back(Node(child, node.path, depth + 1));
            } else {
                Fail(node.path, "unknown key '" + key + "'");
            }
        }
        return node;
    }

private:
    const std::string& file_;
    DataDocument& values_;
};

// Reads a file's nodes straight from its text, the components' parameters into the
// file's values, where NodeParser reads them from the whole file parsed as a tree first.
// It gives up on anything but a file NodeParser takes as it is, with each key of a node
// once: a fault of the text or of a node (which NodeParser then names), a key given
// twice, text DataJsonReader leaves to the library, a node's "name" after its children
// (their paths are made from it). What it reads through is what the tree gives.
class NodeTextReader {
public:
    NodeTextReader(std::string_view text, DataDocument& values) : in_(text), values_(values) {}

    bool File(bool isScene, std::vector<NodeDesc>& roots) {
        in_.Begin();
        if (!(isScene ? Scene(roots) : Node(roots.emplace_back(), "", 1, 1))) return false;
        in_.SkipSpace();
        return in_.AtEnd();
    }

private:
    using Reader = DataJsonReader<true>;

    // JSON levels count as in DataJsonReader (the document's own object is level 1): the
    // values inside the nodes are read within its limit. The nodes themselves are bounded
    // by Template::kMaxDepth. The callbacks of Members and Elements are given the level
    // their value has if it is an object or an array.

    // { "objects": [ node... ], ... }: the other keys are read and dropped.
    bool Scene(std::vector<NodeDesc>& roots) {
        bool objects = false;
        const bool read = Members(1, [&](int level) {
            if (key_ != "objects") {
                json dropped;
                return in_.Value(&dropped, level - 1);
            }
            if (std::exchange(objects, true)) return false;
            return Elements(level, [&](int nodeLevel) { return Node(roots.emplace_back(), "", 1, nodeLevel); });
        });
        return read && objects;
    }

    // At a '{' of level `level`: each member's key into key_, then `member(level + 1)` at
    // its value.
    template <class Member>
    bool Members(int level, Member member) {
        if (!in_.Next('{')) return false;
        in_.SkipSpace();
        if (in_.Next('}')) return true;
        for (;;) {
            if (in_.Peek() != '"') return false;
            key_.clear();
            if (!in_.String(&key_)) return false;
            in_.SkipSpace();
            if (!in_.Next(':')) return false;
            in_.SkipSpace();
            if (!member(level + 1)) return false;
            in_.SkipSpace();
            if (in_.Next('}')) return true;
            if (!in_.Next(',')) return false;
            in_.SkipSpace();
        }
    }

    // At a '[' of level `level`: `element(level + 1)` at each element.
    template <class Element>
    bool Elements(int level, Element element) {
        if (!in_.Next('[')) return false;
        in_.SkipSpace();
        if (in_.Next(']')) return true;
        for (;;) {
            if (!element(level + 1)) return false;
            in_.SkipSpace();
            if (in_.Next(']')) return true;
            if (!in_.Next(',')) return false;
            in_.SkipSpace();
        }
    }

    // Three numbers, each as NodeParser converts it (json's get<float>).
    bool Vec3(std::optional<Vector3>& out, int level) {
        float xyz[3];
        int count = 0;
        json number;
        const bool read = Elements(level, [&](int elementLevel) {
            if (count == 3 || !in_.Value(&number, elementLevel - 1) || !number.is_number()) return false;
            xyz[count++] = number.get<float>();
            return true;
        });
        if (!read || count != 3) return false;
        out = Vector3{xyz[0], xyz[1], xyz[2]};
        return true;
    }

    // A node's components and children are gathered in its level's buffer first, then
    // moved into a vector of their number: without the doublings on the way.
    template <class Item>
    static std::vector<Item>& Gathered(std::deque<std::vector<Item>>& buffers, int depth) {
        while (buffers.size() <= static_cast<std::size_t>(depth)) buffers.emplace_back();
        return buffers[static_cast<std::size_t>(depth)];
    }
    template <class Item>
    static void Keep(std::vector<Item>& gathered, std::vector<Item>& into) {
        into.assign(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
        gathered.clear();
    }

    // One value at the reader's place, made in the file's values, where the reader's Value
    // would read it (`depth` as there): objects and arrays here, with the reader's limit
    // on their levels, strings and every other value by the reader.
    bool Value(DataValue& out, int depth) {
        switch (in_.Peek()) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"':
                text_.clear();
                if (!in_.String(&text_)) return false;
                out = values_.String(text_);
                return true;
            default: {
                json scalar;
                if (!in_.Value(&scalar, depth)) return false;
                out = values_.Value(scalar);
                return true;
            }
        }
    }

    bool Object(DataValue& out, int level) {
        if (level > Reader::kMaxDepth) return false;
        std::vector<DataValue>& members = Gathered(valueLevels_, level);
        members.clear();
        const bool read = Members(level, [&](int valueLevel) {
            std::string key = key_;
            DataValue value;
            if (!Value(value, valueLevel - 1)) return false;
            members.push_back(values_.Member(key, value));
            return true;
        });
        if (read) out = values_.Object(members);
        members.clear();
        return read;
    }

    bool Array(DataValue& out, int level) {
        if (level > Reader::kMaxDepth) return false;
        std::vector<DataValue>& elements = Gathered(valueLevels_, level);
        elements.clear();
        const bool read = Elements(level, [&](int elementLevel) {
            DataValue element;
            if (!Value(element, elementLevel - 1)) return false;
            elements.push_back(element);
            return true;
        });
        if (read) out = values_.Array(elements);
        elements.clear();
        return read;
    }

    bool Components(std::vector<NodeDesc::ComponentDesc>& into, int depth, int level) {
        std::vector<NodeDesc::ComponentDesc>& components = Gathered(components_, depth);
        components.clear();
        const bool read = Elements(level, [&](int componentLevel) {
            DataValue c;
            if (!Value(c, componentLevel - 1) || !c.IsObject()) return false;
            const DataValue* typeName = c.Find("type");
            if (!typeName || !typeName->IsString()) return false;
            std::string type(typeName->AsString());
            if (!ComponentRegistry::Global().Contains(type)) return false;
            components.push_back({std::move(type), &values_.Keep(c)});
            return true;
        });
        if (read) Keep(components, into);
        return read;
    }

    bool Children(NodeDesc& node, int depth, int level) {
        std::vector<NodeDesc>& children = Gathered(children_, depth);
        children.clear();
        const bool read = Elements(
            level, [&](int childLevel) { return Node(children.emplace_back(), node.path, depth + 1, childLevel); });
        if (read) Keep(children, node.children);
        return read;
    }

    // At a node's '{' (of level `level`); `depth` is the node's level among nodes, 1 for
    // a top node.
    bool Node(NodeDesc& node, const std::string& parentPath, int depth, int level) {
        if (depth > Template::kMaxDepth) return false;
        enum Key : unsigned {
            kName = 1 << 0,
            kActive = 1 << 1,
            kLayer = 1 << 2,
            kTag = 1 << 3,
            kPosition = 1 << 4,
            kRotation = 1 << 5,
            kScale = 1 << 6,
            kTemplate = 1 << 7,
            kComponents = 1 << 8,
            kChildren = 1 << 9,
        };
        unsigned seen = 0;
        // A key given twice is NodeParser's to take: the last one counts there.
        const auto first = [&seen](Key key) { return (std::exchange(seen, seen | key) & key) == 0; };
        const auto setPath = [&] { node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name; };
        json value;
        const bool read = Members(level, [&](int valueLevel) {
            if (key_ == "name") {
                if (!first(kName) || (seen & kChildren) != 0 || in_.Peek() != '"') return false;
                node.name.clear();
                return in_.String(&node.name);
            }
            if (key_ == "position") return first(kPosition) && Vec3(node.position, valueLevel);
            if (key_ == "components") return first(kComponents) && Components(node.components, depth, valueLevel);
            if (key_ == "children") {
                if (!first(kChildren)) return false;
                setPath();
                return Children(node, depth, valueLevel);
            }
            if (key_ == "scale") return first(kScale) && Vec3(node.scale, valueLevel);
            if (key_ == "rotation") return first(kRotation) && Vec3(node.rotation, valueLevel);
            if (key_ == "layer") {
                if (!first(kLayer) || !in_.Value(&value, valueLevel - 1) || !value.is_number_integer()) return false;
                const std::int64_t layer = value.get<std::int64_t>();
                if (layer < 0 || layer > 31) return false;
                node.layer = static_cast<int>(layer);
                return true;
            }
            if (key_ == "active") {
                if (!first(kActive) || !in_.Value(&value, valueLevel - 1) || !value.is_boolean()) return false;
                node.active = value.get<bool>();
                node.hasActive = true;
                return true;
            }
            if (key_ == "tag") return first(kTag) && in_.Peek() == '"' && in_.String(&node.tag.emplace());
            if (key_ == "template") {
                return first(kTemplate) && in_.Peek() == '"' && in_.String(&node.templatePath) &&
                       !node.templatePath.empty();
            }
            return false;
        });
        if (!read) return false;
        if ((seen & kChildren) == 0) setPath();
        return true;
    }

    Reader in_;
    DataDocument& values_;
    std::string key_;   // the key Members read last
    std::string text_;  // the string Value read last
    // Each level's buffers (a deque: a deeper level added leaves the outer levels' where
    // they are).
    std::deque<std::vector<NodeDesc::ComponentDesc>> components_;
    std::deque<std::vector<NodeDesc>> children_;
    // Each JSON level's members or elements while its object or array is read.
    std::deque<std::vector<DataValue>> valueLevels_;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& file, bool isScene) {
    if (auto t = ParseStraight(text, file, isScene)) return t;
    return ParseTree(text, file, isScene);
}

std::shared_ptr<Template> Template::ParseStraight(std::string_view text, const std::string& file, bool isScene) {
    auto t = std::make_shared<Template>();
    t->file_ = file;
    if (!NodeTextReader(text, t->values_).File(isScene, t->roots_)) return nullptr;
    return t;
}

std::shared_ptr<Template> Template::ParseTree(const std::string& text, const std::string& file, bool isScene) {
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
    NodeParser parser(t->file_, t->values_);
    if (isScene) {
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            throw AssetError(file + ": a scene file needs an \"objects\" array");
        for (const json& node : j["objects"]) t->roots_.push_back(parser.Node(node, "", 1));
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
