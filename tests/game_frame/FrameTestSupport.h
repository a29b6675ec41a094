#pragma once
// A fresh world for one frame test: a temporary folder that is the writable directory, the
// only asset search path and the home of a freshly opened settings store; a recording platform
// host behind the bridge; Japanese as the device language; an empty string table.

#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingPlatformHost.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the temporary folder (creating folders) and returns its full path.
    std::string writeFile(const std::string& relativePath, const std::string& contents);
    const std::string& folder() const { return myFolder; }

    RecordingPlatformHost myHost;

private:
    std::string myFolder;
};

// A new empty folder under the system's temporary directory.
std::string makeTemporaryFolder();
void removeFolder(const std::string& path);
