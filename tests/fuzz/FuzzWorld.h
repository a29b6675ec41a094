#pragma once
// What every fuzz target shares: a scratch folder that is the game's writable folder and holds
// its settings store, a quiet log, the virtual clock and fixed random numbers, so that one
// input always runs the same way and leaves nothing behind on the machine.

#include <string>

namespace fuzz {

// Sets the engine up once per process (idempotent).
void prepareWorld();
// The scratch folder, with a trailing "/".
const std::string& scratchFolder();
// Empties the settings store, so that every input starts from a new game.
void clearStore();
// Writes `bytes` to `path` whole.
void writeFile(const std::string& path, const unsigned char* bytes, size_t size);

}  // namespace fuzz
