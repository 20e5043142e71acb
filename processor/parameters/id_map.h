#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/** One attribute of every parameter, in order of id. Only `add` changes its structure or allocates:
    an unknown id reads as zero or empty, and writing to one does nothing. */
template <typename T>
class IdMap
{
public:
    void add (int id, T value)
    {
        const size_t at = positionOf (id);

        if (holds (at, id))
            entries[at].second = std::move (value);
        else
            entries.emplace (entries.begin() + (std::ptrdiff_t) at, id, std::move (value));
    }

    void set (int id, const T& value)
    {
        if (const size_t at = positionOf (id); holds (at, id))
            entries[at].second = value;
    }

    const T& operator[] (int id) const
    {
        const size_t at = positionOf (id);
        return holds (at, id) ? entries[at].second : absent;
    }

    int size() const { return (int) entries.size(); }

private:
    bool holds (size_t at, int id) const { return at < entries.size() && entries[at].first == id; }

    size_t positionOf (int id) const
    {
        if (holds ((size_t) id, id)) // ids that count up from 0 need no search
            return (size_t) id;

        const auto isBefore = [id] (const auto& entry) { return entry.first < id; };
        return (size_t) (std::partition_point (entries.begin(), entries.end(), isBefore) - entries.begin());
    }

    std::vector<std::pair<int, T>> entries;
    T absent {};
};
