#include "frame/SHA1Blocks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace sha1blocks {

namespace {

inline uint32_t rotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

inline uint32_t loadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
           uint32_t{p[3]};
}

// The message schedule kept as a ring of 16 words: word i (i ≥ 16) replaces word i − 16.
inline uint32_t scheduleWord(uint32_t* w, int i) {
    const uint32_t next =
        rotateLeft(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
    w[i & 15] = next;
    return next;
}

void portableBlock(uint32_t* state, const unsigned char* block) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
        w[i] = loadBigEndian(block + 4 * i);
    }
    uint32_t a = state[0];
    uint32_t b = state[1];
    uint32_t c = state[2];
    uint32_t d = state[3];
    uint32_t e = state[4];
    // One round: the four rounds differ only in their mixing function and constant.
    auto round = [&](uint32_t f, uint32_t k, uint32_t word) {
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
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

}  // namespace

void portable(uint32_t* state, const unsigned char* blocks, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        portableBlock(state, blocks + 64 * i);
    }
}

#if defined(__x86_64__) || defined(__i386__)

bool acceleratedAvailable() {
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0) {
        return false;
    }
    const bool vectors = (c & bit_SSSE3) != 0 && (c & bit_SSE4_1) != 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) {
        return false;
    }
    return vectors && (b & bit_SHA) != 0;
}

// The state's words A B C D sit in one vector (A in the highest lane) and E in the highest
// lane of another; each SHA1RNDS4 does four rounds, SHA1NEXTE derives the next four rounds'
// E from A, SHA1MSG1 / SHA1MSG2 extend the message four words at a time.
__attribute__((target("sha,sse4.1,ssse3"))) void accelerated(uint32_t* state,
                                                              const unsigned char* blocks,
                                                              size_t count) {
    const __m128i wordsBigEndian = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)),
                                     0x1B);
    __m128i e0 = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (size_t block = 0; block < count; ++block) {
        const unsigned char* data = blocks + 64 * block;
        const __m128i abcdBefore = abcd;
        const __m128i eBefore = e0;
        // Message words 4j .. 4j+3 of group j, a ring of four groups.
        __m128i w[4];
        for (int i = 0; i < 4; ++i) {
            w[i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), wordsBigEndian);
        }
        __m128i previous = abcd;
        abcd = _mm_sha1rnds4_epu32(abcd, _mm_add_epi32(e0, w[0]), 0);
        for (int j = 1; j < 20; ++j) {
            __m128i& group = w[j & 3];
            if (j >= 4) {
                group = _mm_sha1msg2_epu32(
                    _mm_xor_si128(_mm_sha1msg1_epu32(group, w[(j + 1) & 3]), w[(j + 2) & 3]),
                    w[(j + 3) & 3]);
            }
            const __m128i e = _mm_sha1nexte_epu32(previous, group);
            previous = abcd;
            // The round function and constant change every 20 rounds: five groups.
            switch (j / 5) {
                case 0:
                    abcd = _mm_sha1rnds4_epu32(abcd, e, 0);
                    break;
                case 1:
                    abcd = _mm_sha1rnds4_epu32(abcd, e, 1);
                    break;
                case 2:
                    abcd = _mm_sha1rnds4_epu32(abcd, e, 2);
                    break;
                default:
                    abcd = _mm_sha1rnds4_epu32(abcd, e, 3);
                    break;
            }
        }
        e0 = _mm_sha1nexte_epu32(previous, eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<uint32_t>(_mm_extract_epi32(e0, 3));
}

#else

bool acceleratedAvailable() {
    return false;
}

void accelerated(uint32_t* state, const unsigned char* blocks, size_t count) {
    portable(state, blocks, count);
}

#endif

Function best() {
    static const Function chosen = acceleratedAvailable() ? accelerated : portable;
    return chosen;
}

}  // namespace sha1blocks
