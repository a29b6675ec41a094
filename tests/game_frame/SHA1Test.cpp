/*
 * Checks SHA1 against published digests and against the sha1sum command, and checks the
 * processor-instruction block routine against the portable one. The first two groups go through
 * hexDigestOf, which feeds a message in pieces, so they test the buffering between calls along
 * with the hash. The comparison with sha1sum needs that command on the machine.
 */
#include "frame/SHA1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "FrameTestSupport.h"
#include "frame/DataManager.h"
#include "frame/SHA1Blocks.h"

namespace {

// The chunk must not be zero, or the loop would never advance. The last piece may be shorter: 100
// bytes in chunks of 64 are added as 64 and 36. An empty message makes no addBytes call at all.
std::string hexDigestOf(const std::string& bytes, size_t chunk) {
    SHA1 sha;
    for (size_t at = 0; at < bytes.size(); at += chunk) {
        sha.addBytes(bytes.data() + at, std::min(chunk, bytes.size() - at));
    }
    const SHA1::Digest digest = sha.getDigest();
    return DataManager::getHexString(digest.data(), digest.size());
}

struct Vector {
    std::string input;
    std::string digest;
};

class SHA1VectorTest : public ::testing::TestWithParam<Vector> {};

// FIPS 180-1 appendix A and B, the long vector of appendix C, and the empty message.
INSTANTIATE_TEST_SUITE_P(
    Fips180, SHA1VectorTest,
    ::testing::Values(Vector{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                      Vector{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                             "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
                      Vector{std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
                      Vector{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}));

TEST_P(SHA1VectorTest, MatchesTheStandardWhateverTheChunking) {
    // SHA-1 works on 64-byte blocks, so 63, 64 and 65 make the pieces fall just short of, on and
    // just past a block's end.
    for (size_t chunk : {size_t{1}, size_t{3}, size_t{63}, size_t{64}, size_t{65}, size_t{4096}}) {
        EXPECT_EQ(hexDigestOf(GetParam().input, chunk), GetParam().digest) << "chunk " << chunk;
    }
}

// sha1sum is an independent implementation; random lengths cover every padding case,
// including messages whose length leaves 55, 56 and 64 bytes in the last block.
TEST(SHA1OracleTest, AgreesWithSha1sumOnRandomInputs) {
    const std::string folder = makeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    std::mt19937 generator(20261223);
    // Padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
    // spills into another. 119 and 120 repeat this one block later.
    std::vector<size_t> lengths = {55, 56, 57, 63, 64, 65, 119, 120, 128};
    for (int i = 0; i < 24; ++i) {
        lengths.push_back(generator() % 5000);
    }
    for (size_t length : lengths) {
        std::string bytes(length, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(generator() & 0xff);
        }
        const std::string path = folder + "/input.bin";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before sha1sum reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        const std::string command = "sha1sum '" + path + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
        ::pclose(pipe);
        // The first 40 characters of the line are the digest, and the file name follows. The chunk
        // is never zero: length 55 gives 19, so the pieces are 19, 19 and 17 bytes.
        EXPECT_EQ(hexDigestOf(bytes, 1 + length / 3), std::string(line, 40)) << "length " << length;
    }
    removeFolder(folder);
}

// The processor's SHA instructions compress as the portable code does, from any state and
// over any run of blocks.
TEST(SHA1BlocksTest, TheProcessorsInstructionsGiveThePortableResult) {
    if (!sha1blocks::acceleratedAvailable()) {
        GTEST_SKIP() << "this processor has no SHA instructions";
    }
    std::mt19937 generator(20270104);
    for (size_t count : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{16}}) {
        for (int trial = 0; trial < 50; ++trial) {
            std::vector<unsigned char> blocks(64 * count);
            for (unsigned char& byte : blocks) {
                byte = static_cast<unsigned char>(generator() & 0xff);
            }
            uint32_t portable[5];
            for (uint32_t& word : portable) {
                word = static_cast<uint32_t>(generator());
            }
            uint32_t accelerated[5];
            // Copied before either routine runs, because both update the state in place and must
            // start from the same words.
            std::copy(std::begin(portable), std::end(portable), std::begin(accelerated));
            sha1blocks::portable(portable, blocks.data(), count);
            sha1blocks::accelerated(accelerated, blocks.data(), count);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(accelerated[i], portable[i]) << count << " blocks, word " << i;
            }
        }
    }
    EXPECT_EQ(sha1blocks::best(), &sha1blocks::accelerated) << "the faster one is used";
}

}  // namespace
