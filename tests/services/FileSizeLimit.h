#pragma once
// Makes every file of this process unable to grow past `bytes` (EFBIG), as a full disk does,
// for the life of the object. Works for root too, unlike a read-only folder.

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &mySaved);
        myOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mySaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &mySaved);
        std::signal(SIGXFSZ, myOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mySaved{};
    void (*myOldHandler)(int) = nullptr;
};
