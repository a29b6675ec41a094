/*
 * Maps integer lists onto separate signed keys: saving {5, 7} under "A" writes A_1 = 5, A_2 = 7,
 * then A = 2.
 */
#include "frame/NumberedList.h"

#include "frame/DataManager.h"

std::string NumberedList::key(const std::string& base, int n) {
    return base + "_" + std::to_string(n);
}

int NumberedList::count(const std::string& base) {
    return DataManager::getInstance()->loadData(base, 0);
}

std::vector<int> NumberedList::load(const std::string& base) {
    std::vector<int> values;
    for (int value : loadEntries(base, count(base))) {
        // An entry that is missing or fails its signature loads as 0 and drops out too, so later
        // values move up; lists matched by position need loadEntries().
        if (value != 0) {
            values.push_back(value);
        }
    }
    return values;
}

std::vector<int> NumberedList::loadEntries(const std::string& base, int n) {
    DataManager* data = DataManager::getInstance();
    std::vector<int> values;
    for (int k = 1; k <= n; ++k) {
        values.push_back(data->loadData(key(base, k), 0));
    }
    return values;
}

void NumberedList::save(const std::string& base, const std::vector<int>& values) {
    saveEntries(base, values);
    // A shorter list leaves old higher entries in the store; this count keeps load() from reading
    // them.
    DataManager::getInstance()->saveData(base, static_cast<int>(values.size()));
}

void NumberedList::saveEntries(const std::string& base, const std::vector<int>& values) {
    DataManager* data = DataManager::getInstance();
    for (size_t k = 0; k < values.size(); ++k) {
        data->saveData(key(base, static_cast<int>(k) + 1), values[k]);
    }
}
