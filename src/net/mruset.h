// A set that remembers the order in which its values were first inserted and, once it holds
// its limit, forgets the earliest one to make room. Inserting a value it holds changes
// nothing: eviction follows first insertion, not last use. A limit of 0 means no limit.
// Not thread-safe; the owner's lock guards it.
#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <utility>

template <typename T>
class mruset {
public:
    typedef T key_type;
    typedef T value_type;
    typedef typename std::set<T>::iterator iterator;
    typedef typename std::set<T>::const_iterator const_iterator;
    typedef typename std::set<T>::size_type size_type;

    explicit mruset(size_type nMaxSizeIn = 0) : nMaxSize(nMaxSizeIn) {}

    iterator begin() const { return set.begin(); }
    iterator end() const { return set.end(); }
    size_type size() const { return set.size(); }
    bool empty() const { return set.empty(); }
    iterator find(const key_type& k) const { return set.find(k); }
    size_type count(const key_type& k) const { return set.count(k); }
    void clear() {
        set.clear();
        queue.clear();
    }

    std::pair<iterator, bool> insert(const key_type& x) {
        std::pair<iterator, bool> ret = set.insert(x);
        if (ret.second) {
            if (nMaxSize && queue.size() == nMaxSize) {
                set.erase(queue.front());
                queue.pop_front();
            }
            queue.push_back(x);
        }
        return ret;
    }

    // Forgets x, so that inserting it again counts as new (and ranks it latest).
    void erase(const key_type& x) {
        if (!set.erase(x)) return;
        for (typename std::deque<T>::iterator it = queue.begin(); it != queue.end(); ++it)
            if (*it == x) {
                queue.erase(it);
                break;
            }
    }

    size_type max_size() const { return nMaxSize; }
    // Evicts the earliest values until at most s remain, then keeps s as the limit.
    size_type max_size(size_type s) {
        if (s)
            while (queue.size() > s) {
                set.erase(queue.front());
                queue.pop_front();
            }
        nMaxSize = s;
        return nMaxSize;
    }

private:
    std::set<T> set;
    std::deque<T> queue;
    size_type nMaxSize;
};
