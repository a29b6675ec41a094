/*
 * Computes a SHA-1 digest over bytes fed in pieces of any size. addBytes() hashes each full
 * 64-byte block and buffers the rest, so fewer than 64 bytes wait between calls; getDigest() pads
 * that rest and writes out the state. Finishing changes the state, so each message needs its own
 * object and one getDigest() call.
 */
#include "frame/SHA1.h"

#include <algorithm>
#include <cstring>

namespace {

inline uint32_t rotateLeft(uint32_t value, int bits) {
    // bits must be 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
    // value.
    return (value << bits) | (value >> (32 - bits));
}

// Built byte by byte, so the result does not depend on the machine's byte order or on alignment:
// 01 02 03 04 gives 0x01020304.
inline uint32_t loadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
           uint32_t{p[3]};
}

// The message schedule kept as a ring of 16 words: word i (i ≥ 16) replaces word i − 16.
inline uint32_t scheduleWord(uint32_t* w, int i) {
    // Adding 13, 8 and 2 modulo 16 reaches words i − 3, i − 8 and i − 14. For i = 16 the slots are
    // 13, 8, 2 and 0. Each call overwrites a slot, so i must rise by one per call.
    const uint32_t next =
        rotateLeft(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
    w[i & 15] = next;
    return next;
}

}  // namespace

SHA1::SHA1() : myState{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

void SHA1::addBytes(const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    myTotalLength += length;
    if (myBufferLength > 0) {
        // With 10 bytes waiting and 100 arriving, 54 complete the block and the last 46 end up in
        // the buffer.
        const size_t take = std::min(length, myBuffer.size() - myBufferLength);
        std::memcpy(myBuffer.data() + myBufferLength, bytes, take);
        myBufferLength += take;
        bytes += take;
        length -= take;
        if (myBufferLength < myBuffer.size()) {
            return;
        }
        processBlock(myBuffer.data());
        myBufferLength = 0;
    }
    // Whole blocks straight from the caller's bytes.
    for (; length >= myBuffer.size(); bytes += myBuffer.size(), length -= myBuffer.size()) {
        processBlock(bytes);
    }
    std::memcpy(myBuffer.data(), bytes, length);
    myBufferLength = length;
}

SHA1::Digest SHA1::getDigest() {
    // The padding goes directly into the buffer, not through addBytes(), so the length counts
    // message bytes only.
    const uint64_t bitLength = myTotalLength * 8;
    // Padding in place: 0x80, zeros up to 56 bytes into a block (a second block when the
    // first has no room for the length), then the bit length big-endian.
    myBuffer[myBufferLength++] = 0x80;
    // A rest of 55 bytes becomes 56 with the marker and still leaves room for the length; a rest
    // of 56 becomes 57 and needs a second block.
    if (myBufferLength > 56) {
        std::memset(myBuffer.data() + myBufferLength, 0, myBuffer.size() - myBufferLength);
        processBlock(myBuffer.data());
        myBufferLength = 0;
    }
    std::memset(myBuffer.data() + myBufferLength, 0, 56 - myBufferLength);
    for (int i = 0; i < 8; ++i) {
        myBuffer[56 + static_cast<size_t>(i)] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    }
    processBlock(myBuffer.data());
    myBufferLength = 0;

    Digest digest{};
    for (size_t i = 0; i < DIGEST_SIZE; ++i) {
        // Takes each state word from its highest byte down: digest[5] is word 1 shifted right by
        // 16.
        digest[i] = static_cast<unsigned char>(myState[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

void SHA1::processBlock(const unsigned char* block) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
        w[i] = loadBigEndian(block + 4 * i);
    }
    uint32_t a = myState[0];
    uint32_t b = myState[1];
    uint32_t c = myState[2];
    uint32_t d = myState[3];
    uint32_t e = myState[4];
    // One round: the four rounds differ only in their mixing function and constant.
    auto round = [&](uint32_t f, uint32_t k, uint32_t word) {
        // Computed before the variables move along, because it needs the old a and e; f was
        // already evaluated from the old b, c and d.
        const uint32_t next = rotateLeft(a, 5) + f + e + k + word;
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    };
    for (int i = 0; i < 16; ++i) {
        round(d ^ (b & (c ^ d)), 0x5A827999u, w[i]);
    }
    for (int i = 16; i < 20; ++i) {
        round(d ^ (b & (c ^ d)), 0x5A827999u, scheduleWord(w, i));
    }
    for (int i = 20; i < 40; ++i) {
        round(b ^ c ^ d, 0x6ED9EBA1u, scheduleWord(w, i));
    }
    for (int i = 40; i < 60; ++i) {
        round((b & c) | (d & (b | c)), 0x8F1BBCDCu, scheduleWord(w, i));
    }
    for (int i = 60; i < 80; ++i) {
        round(b ^ c ^ d, 0xCA62C1D6u, scheduleWord(w, i));
    }
    // The block's result is added to the earlier state, modulo 2^32 by unsigned wrap-around, which
    // chains each block to those before it.
    myState[0] += a;
    myState[1] += b;
    myState[2] += c;
    myState[3] += d;
    myState[4] += e;
}
