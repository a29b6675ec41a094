#pragma once
// Puts a shared image into the data folder's "shares" folder, and nowhere else.
//
// The folder is made when missing; one that is a symlink, is not a folder, or lies on another
// file system than the data folder (a mount point placed there) is refused with a log line.
// It is opened once without following links, and the file is written relative to that open
// folder: a temporary name made with exclusive create and no-follow, written, fsynced, then
// renamed over the final name in one step. A symlink standing at the final name is replaced
// by the file, never written through, so nothing outside the data folder can be reached.

#include <string>

namespace host {

class ShareWriter {
public:
    static constexpr const char* FOLDER_NAME = "shares";

    // Copies `source` (a readable file) to `<dataFolder>/shares/<name>`. `name` must be a
    // plain file name. False with a logged reason when anything is refused or fails; a
    // failure leaves no temporary file behind.
    static bool write(const std::string& dataFolder, const std::string& name,
                      const std::string& source);
};

}  // namespace host
