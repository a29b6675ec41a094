/*
 * Computes a SHA-1 digest over bytes that arrive in pieces. addBytes fills a 64-byte buffer, sends
 * full blocks to processBlocks, which updates the five state words, and keeps the remainder for
 * the next call. getDigest pads that remainder, processes it and writes out the state. Padding
 * alters the buffer and the state, so getDigest comes last and runs once per object.
 */
#include "frame/SHA1.h"

#include <algorithm>
#include <cstring>

#include "frame/SHA1Blocks.h"

SHA1::SHA1() : myState{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

void SHA1::addBytes(const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    myTotalLength += length;
    if (myBufferLength > 0) {
        // A partly filled buffer is topped up first to keep the bytes in order: with 60 held and
        // 10 arriving, 4 complete the block and 6 go on below.
        const size_t take = std::min(length, myBuffer.size() - myBufferLength);
        std::memcpy(myBuffer.data() + myBufferLength, bytes, take);
        myBufferLength += take;
        bytes += take;
        length -= take;
        if (myBufferLength < myBuffer.size()) {
            return;
        }
        processBlocks(myBuffer.data(), 1);
        myBufferLength = 0;
    }
    // Whole blocks straight from the caller's bytes.
    const size_t whole = length / myBuffer.size();
    processBlocks(bytes, whole);
    bytes += whole * myBuffer.size();
    length -= whole * myBuffer.size();
    std::memcpy(myBuffer.data(), bytes, length);
    // Between calls the buffer holds 0 to 63 bytes, so getDigest always has room for the 0x80
    // byte.
    myBufferLength = length;
}

SHA1::Digest SHA1::getDigest() {
    const uint64_t bitLength = myTotalLength * 8;
    // Padding in place: 0x80, zeros up to 56 bytes into a block (a second block when the
    // first has no room for the length), then the bit length big-endian.
    myBuffer[myBufferLength++] = 0x80;
    // With 55 bytes held, the marker makes 56 and the length still fits; with 56 it makes 57 and a
    // second block is needed.
    if (myBufferLength > 56) {
        std::memset(myBuffer.data() + myBufferLength, 0, myBuffer.size() - myBufferLength);
        processBlocks(myBuffer.data(), 1);
        myBufferLength = 0;
    }
    std::memset(myBuffer.data() + myBufferLength, 0, 56 - myBufferLength);
    for (int i = 0; i < 8; ++i) {
        myBuffer[56 + static_cast<size_t>(i)] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    }
    processBlocks(myBuffer.data(), 1);
    myBufferLength = 0;

    Digest digest{};
    for (size_t i = 0; i < DIGEST_SIZE; ++i) {
        // Each state word gives four bytes, highest first, whatever the processor's byte order:
        // byte 5 is word 1 shifted right by 16.
        digest[i] = static_cast<unsigned char>(myState[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

void SHA1::processBlocks(const unsigned char* blocks, size_t count) {
    sha1blocks::best()(myState.data(), blocks, count);
}
