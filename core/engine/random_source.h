#pragma once

#include <cstdint>
#include <random>

namespace kvz {

// The program's one random source: MT19937, seeded with 0 once and never again.
// What varies between draw cycles is how many values the spinning consumes.
class RandomSource
{
public:
    std::uint32_t next() { return static_cast<std::uint32_t>(m_engine()); }

    // One of n values (n >= 1): floor(x * n / 2^32) of the next output x.
    std::int32_t draw(std::int32_t n)
    {
        return static_cast<std::int32_t>((std::uint64_t{next()} * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::mt19937 m_engine{0u};
};

} // namespace kvz
