#pragma once

#include <new>

#include <pthread.h>

// One T for each thread that asks for it, made on the thread's first ask and
// let go as the thread ends: the kept storage and records a thread lends its
// own next pass. Unlike a thread_local object, whose destructor the C
// library must note as the thread first meets it and which ends the whole
// program when it has no memory to note it in, a thread that cannot be
// given its T is told by std::bad_alloc, as by any allocation that fails.
// The calling thread's is let go with the program (not earlier: a key's
// destructor runs only for a thread that ends).
template <class T>
class PerThread {
public:
    static T& mine()
    {
        if (T* const held = own)
            return *held;
        return make();
    }

private:
    static void letGo(void* held) { delete static_cast<T*>(held); }

    static pthread_key_t key()
    {
        static const pthread_key_t made = [] {
            pthread_key_t k;
            if (pthread_key_create(&k, &PerThread::letGo) != 0)
                throw std::bad_alloc();
            return k;
        }();
        return made;
    }

    static T& make()
    {
        const pthread_key_t k = key();
        T* const made = new T();
        if (pthread_setspecific(k, made) != 0) {
            delete made;
            throw std::bad_alloc();
        }
        own = made;
        return *made;
    }

    static inline constinit thread_local T* own = nullptr;
};
