#include "core/MemoryReserve.h"

#include <atomic>

#include <sys/mman.h>

namespace {

std::atomic<void*> working{nullptr};
std::atomic<void*> closing{nullptr};
std::atomic<bool> kept{false};
std::atomic<bool> told{false};

// The part, mapped; false when the machine has no room for it.
bool take(std::atomic<void*>& part, std::size_t size) noexcept
{
    if (part.load())
        return true;
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    void* none = nullptr;
    if (!part.compare_exchange_strong(none, block))
        munmap(block, size);
    return true;
}

bool release(std::atomic<void*>& part, std::size_t size) noexcept
{
    void* block = part.exchange(nullptr);
    if (!block)
        return false;
    munmap(block, size);
    return true;
}

}  // namespace

bool MemoryReserve::keep() noexcept
{
    // The closing part first: a program that can keep only one keeps what
    // lets it close with the design.
    if (!take(closing, closingSize) || !take(working, size))
        return false;
    kept.store(true);
    return true;
}

bool MemoryReserve::giveBack() noexcept
{
    if (!working.load())
        return false;
    told.store(false);
    return release(working, size);
}

void MemoryReserve::giveBackForClosing() noexcept
{
    giveBack();
    release(closing, closingSize);
}

bool MemoryReserve::spent() noexcept
{
    return kept.load() && !working.load();
}

void MemoryReserve::noteTold() noexcept
{
    told.store(true);
}

bool MemoryReserve::takeTold() noexcept
{
    return told.exchange(false);
}
