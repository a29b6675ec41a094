/*
 * Compares two snapshots of the run to tell what an absence brought. leave() or start() sets the
 * baseline, arrive() decides whether a report is due, and take() makes it and moves the baseline
 * on. Only the time of leaving is saved to settings.
 */
#include "shop/AwaySummary.h"

#include <algorithm>
#include <utility>

#include "engine/services/UserDefault.h"
#include "frame/AmountText.h"
#include "frame/LocalizedString.h"

void AwaySummary::leave(const Snapshot& now) {
    myLeft = now;
    myHasLeft = true;
    myDue = false;
    engine::UserDefault::getInstance().setStringForKey(LAST_SEEN_KEY, std::to_string(now.time));
}

// With no saved time, nothing is due. Money and window count come from the loaded run, as only the
// time was saved.
void AwaySummary::start(const Snapshot& loaded) {
    const std::string seen = engine::UserDefault::getInstance().getStringForKey(LAST_SEEN_KEY, "");
    myLeft = loaded;
    myLeft.time = seen.empty() ? loaded.time : std::atoll(seen.c_str());
    myHasLeft = !seen.empty();
    myDue = myHasLeft;
    myWaited = 0.0f;
    myArrival = loaded.time;
}

void AwaySummary::arrive(int64_t now) {
    myDue = myHasLeft && now - myLeft.time > MIN_AWAY_SECONDS;
    myWaited = 0.0f;
    myArrival = now;
}

// Losses count as 0: a window going from 12 to 9 gives 3 sold, from 9 to 12 none. The time away
// ends at the arrival, so settling is not counted.
AwaySummary::Report AwaySummary::take(const Snapshot& now, std::vector<int> readyAreas,
                                      bool townNews) {
    Report report;
    report.sold = std::max(0, myLeft.windowCount - now.windowCount);
    report.earned = std::max(0LL, now.money - myLeft.money);
    report.readyAreas = std::move(readyAreas);
    report.townNews = townNews;
    report.awaySeconds = std::max<int64_t>(0, myArrival - myLeft.time);
    myDue = false;
    myLeft = now;
    return report;
}

std::vector<std::string> AwaySummary::linesOf(const Report& report) {
    std::vector<std::string> lines;
    if (report.sold > 0) {
        lines.push_back(LocalizedFormat(
            "AWAY_SOLD", {std::to_string(report.sold), AmountText::money(report.earned)}));
    }
    if (!report.readyAreas.empty()) {
        std::string areas;
        for (int area : report.readyAreas) {
            if (!areas.empty()) {
                areas += LocalizedString("AWAY_LIST_SEPARATOR");
            }
            // Areas count from 0 but their text keys from 1: area 0 reads FARM_AREA_1.
            areas += LocalizedString("FARM_AREA_" + std::to_string(area + 1));
        }
        lines.push_back(LocalizedFormat("AWAY_FARM_READY", {areas}));
    }
    if (report.townNews) {
        lines.push_back(LocalizedString("AWAY_TOWN_NEWS"));
    }
    return lines;
}
