#pragma once
// A list of whole numbers in the signed store: entry n (1-based) under "KEY_n" and the count
// under the bare key. The writer and the reader of every saved list go through here, so the
// two cannot drift apart. A list kept parallel to another (one entry per entry of the other)
// stores no count of its own and is read with the other's count.

#include <string>
#include <vector>

class NumberedList {
public:
    // "KEY_n".
    static std::string key(const std::string& base, int n);
    // The count saved under the bare key; 0 when none.
    static int count(const std::string& base);
    // Entries 1..count(base), leaving out the zeros (0 is no entry).
    static std::vector<int> load(const std::string& base);
    // Entries 1..n, zeros kept: a parallel list read with its leading list's count.
    static std::vector<int> loadEntries(const std::string& base, int n);
    // Every entry, then the count.
    static void save(const std::string& base, const std::vector<int>& values);
    // The entries only: a parallel list.
    static void saveEntries(const std::string& base, const std::vector<int>& values);
};
