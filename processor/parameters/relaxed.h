#pragma once

#include <atomic>

/** A value that threads read and write whole, where a reader is content with one that is a moment old.
    It is used, and copied, like the plain value. */
template <typename T>
class Relaxed
{
public:
    Relaxed (T initial = {}) : value (initial) {}
    Relaxed (const Relaxed& other) : value (T (other)) {}

    Relaxed& operator= (const Relaxed& other)
    {
        value.store (other, std::memory_order_relaxed);
        return *this;
    }

    operator T() const { return value.load (std::memory_order_relaxed); }

private:
    static_assert (std::atomic<T>::is_always_lock_free);
    std::atomic<T> value;
};
