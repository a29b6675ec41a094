#include "frame/SHA1.h"

#include <cstring>

namespace {

uint32_t rotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

}  // namespace

SHA1::SHA1() : myState{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

void SHA1::addBytes(const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    myTotalLength += length;
    while (length > 0) {
        size_t take = myBuffer.size() - myBufferLength;
        if (take > length) {
            take = length;
        }
        std::memcpy(myBuffer.data() + myBufferLength, bytes, take);
        myBufferLength += take;
        bytes += take;
        length -= take;
        if (myBufferLength == myBuffer.size()) {
            processBlock(myBuffer.data());
            myBufferLength = 0;
        }
    }
}

SHA1::Digest SHA1::getDigest() {
    const uint64_t bitLength = myTotalLength * 8;
    const unsigned char pad = 0x80;
    const unsigned char zero = 0;
    addBytes(&pad, 1);
    while (myBufferLength != 56) {
        addBytes(&zero, 1);
    }
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i) {
        lengthBytes[i] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    }
    addBytes(lengthBytes, 8);

    Digest digest{};
    for (size_t i = 0; i < DIGEST_SIZE; ++i) {
        digest[i] = static_cast<unsigned char>(myState[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

void SHA1::processBlock(const unsigned char* block) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
        w[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) |
               (uint32_t{block[4 * i + 2]} << 8) | uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    uint32_t a = myState[0];
    uint32_t b = myState[1];
    uint32_t c = myState[2];
    uint32_t d = myState[3];
    uint32_t e = myState[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f;
        uint32_t k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    }
    myState[0] += a;
    myState[1] += b;
    myState[2] += c;
    myState[3] += d;
    myState[4] += e;
}
