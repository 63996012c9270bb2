#pragma once
// A list of code hooks for one event of a UI item. Hooks are added and removed by id;
// invoking walks the ids present when it began: a hook removed meanwhile is skipped,
// one added meanwhile waits for the next invocation.

#include <functional>
#include <utility>
#include <vector>

namespace mz {

class UIItem;

class UIEvent {
public:
    using Handler = std::function<void(UIItem&)>;

    // Returns the hook's id (never 0).
    int Add(Handler handler);
    // False when no hook has that id.
    bool Remove(int id);
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    void Invoke(UIItem& item) const;

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace mz
