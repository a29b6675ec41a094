#pragma once
// SHA-1 (FIPS 180-1), used to sign saved values against editing. Not a security primitive
// beyond that: it only has to match what earlier saves wrote.

#include <array>
#include <cstddef>
#include <cstdint>

class SHA1 {
public:
    static constexpr size_t DIGEST_SIZE = 20;
    using Digest = std::array<unsigned char, DIGEST_SIZE>;

    SHA1();

    // May be called any number of times before `getDigest()`.
    void addBytes(const void* data, size_t length);
    // Finishes the computation; the object is spent afterwards (a new hash needs a new SHA1).
    Digest getDigest();

private:
    void processBlocks(const unsigned char* blocks, size_t count);

    std::array<uint32_t, 5> myState;
    std::array<unsigned char, 64> myBuffer{};
    size_t myBufferLength = 0;
    uint64_t myTotalLength = 0;  // bytes
};
