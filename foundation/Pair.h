#pragma once
// A small key/value record: weighted keys and sorted values (int keys, float values)
// and the list functions of Utils.

#include <utility>

namespace mz {

template <class K, class V>
class Pair {
public:
    Pair(K k, V v) : key(std::move(k)), val(std::move(v)) {}

    const K& Key() const { return key; }
    void SetKey(K k) { key = std::move(k); }
    const V& Value() const { return val; }
    void SetValue(V v) { val = std::move(v); }

protected:
    K key;
    V val;
};

}  // namespace mz
