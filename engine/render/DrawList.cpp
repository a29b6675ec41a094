/*
 * Works out which pixel rectangles differ between two recorded frames, so that only those need
 * redrawing. Commands are recorded with add, then finish groups them into units, each with a hash,
 * a command count and united bounds. changedAreas pairs the units of this list with those of the
 * previous one and passes the bounds of every unpaired unit, old or new, to mergeAreas, which
 * reduces them to a short list. Both lists must have been finished after their last add, because
 * the comparison reads only units and the commands they index.
 */
#include "engine/render/DrawList.h"

#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Rectangles closer than this many pixels are redrawn as one.
constexpr int kMergeMargin = 16;
// More changed rectangles than this are redrawn as their bounding box.
constexpr size_t kMaxAreas = 8;

// The result depends on the order of the calls, since each step folds in the seed left by the one
// before.
void mix(size_t& seed, uint64_t value) {
    seed ^= static_cast<size_t>(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Hashes the bit pattern, so 0.0 and -0.0 differ here although sameAs finds them equal; such a
// pair of units is simply redrawn.
void mixFloat(size_t& seed, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mix(seed, bits);
}

void mixRect(size_t& seed, const Rect& r) {
    mixFloat(seed, r.origin.x);
    mixFloat(seed, r.origin.y);
    mixFloat(seed, r.size.width);
    mixFloat(seed, r.size.height);
}

void mixPixels(size_t& seed, const PixelRect& r) {
    mix(seed, static_cast<uint32_t>(r.x));
    mix(seed, static_cast<uint32_t>(r.y));
    mix(seed, static_cast<uint32_t>(r.w));
    mix(seed, static_cast<uint32_t>(r.h));
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

bool sameTransform(const AffineTransform& a, const AffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// True when the gap is under the margin on both axes: with a spanning x 0 to 10, b at x 25 is near
// and b at x 26 is not.
bool near(const PixelRect& a, const PixelRect& b) {
    return a.x - kMergeMargin < b.x + b.w && b.x - kMergeMargin < a.x + a.w &&
           a.y - kMergeMargin < b.y + b.h && b.y - kMergeMargin < a.y + a.h;
}

}  // namespace

bool DrawCommand::sameAs(const DrawCommand& o) const {
    return kind == o.kind && textureId == o.textureId && textureVersion == o.textureVersion &&
           sameRect(textureRect, o.textureRect) && sameTransform(nodeToWorld, o.nodeToWorld) &&
           sameRect(quad, o.quad) && color == o.color && flipX == o.flipX && flipY == o.flipY &&
           alphaThreshold == o.alphaThreshold && inverted == o.inverted && clip == o.clip &&
           bounds == o.bounds;
}

// Leaves out bounds, which sameAs does compare. Equal hashes therefore only nominate a pair, and
// sameUnit decides. A field added to this hash must also be compared in sameAs.
size_t DrawCommand::hash() const {
    size_t seed = static_cast<size_t>(kind);
    mix(seed, textureId);
    mix(seed, textureVersion);
    mixRect(seed, textureRect);
    mixFloat(seed, nodeToWorld.a);
    mixFloat(seed, nodeToWorld.b);
    mixFloat(seed, nodeToWorld.c);
    mixFloat(seed, nodeToWorld.d);
    mixFloat(seed, nodeToWorld.tx);
    mixFloat(seed, nodeToWorld.ty);
    mixRect(seed, quad);
    mix(seed, (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) |
                  color.a);
    mix(seed, (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (inverted ? 4u : 0u));
    mixFloat(seed, alphaThreshold);
    mixPixels(seed, clip);
    return seed;
}

void DrawList::clear() {
    myCommands.clear();
    myUnits.clear();
}

void DrawList::add(const DrawCommand& command) {
    myCommands.push_back(command);
}

// Content drawn through a stencil cannot be compared apart from its stencil, so everything from a
// StencilContent to its matching StencilEnd forms one unit. A plain command, StencilContent,
// plain, StencilEnd, plain gives units of 1, 3 and 1 commands.
void DrawList::finish() {
    myUnits.clear();
    int depth = 0;
    for (size_t i = 0; i < myCommands.size(); ++i) {
        const DrawCommand& command = myCommands[i];
        if (depth == 0) {
            myUnits.push_back({i, 0, 0, PixelRect()});
        }
        Unit& unit = myUnits.back();
        ++unit.count;
        mix(unit.hash, command.hash());
        unit.bounds = unite(unit.bounds, command.bounds);
        if (command.kind == DrawCommand::Kind::StencilContent) {
            // Nested stencils stay inside the outermost unit, because a new unit starts only at
            // depth 0.
            ++depth;
        } else if (command.kind == DrawCommand::Kind::StencilEnd && depth > 0) {
            --depth;
        }
    }
}

bool DrawList::sameUnit(const Unit& mine, const DrawList& other, const Unit& theirs) const {
    if (mine.hash != theirs.hash || mine.count != theirs.count) {
        return false;
    }
    for (size_t i = 0; i < mine.count; ++i) {
        if (!myCommands[mine.first + i].sameAs(other.myCommands[theirs.first + i])) {
            return false;
        }
    }
    return true;
}

std::vector<PixelRect> DrawList::changedAreas(const DrawList& previous,
                                              const PixelRect& target) const {
    // Old units by hash, each list in drawing order, with the next one not yet passed.
    struct Candidates {
        std::vector<size_t> units;
        size_t next = 0;
    };
    std::unordered_map<size_t, Candidates> byHash;
    byHash.reserve(previous.myUnits.size());
    for (size_t i = 0; i < previous.myUnits.size(); ++i) {
        byHash[previous.myUnits[i].hash].units.push_back(i);
    }
    std::vector<bool> matched(previous.myUnits.size(), false);
    std::vector<PixelRect> changed;
    // Matches keep the drawing order: each one lies after the one before it.
    size_t after = 0;
    for (const Unit& unit : myUnits) {
        bool found = false;
        auto it = byHash.find(unit.hash);
        if (it != byHash.end()) {
            Candidates& candidates = it->second;
            while (candidates.next < candidates.units.size() &&
                   candidates.units[candidates.next] < after) {
                ++candidates.next;
            }
            // Starts after the last match, so a reordered unit counts as changed. With old A B C
            // and new A C B, C takes index 2 and sets after to 3, so B at index 1 is out of reach
            // and its old and new bounds are both redrawn.
            for (size_t k = candidates.next; k < candidates.units.size(); ++k) {
                const size_t old = candidates.units[k];
                if (sameUnit(unit, previous, previous.myUnits[old])) {
                    matched[old] = true;
                    after = old + 1;
                    candidates.next = k + 1;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            changed.push_back(unit.bounds);
        }
    }
    // What vanished or moved away must be redrawn too, to uncover what lay beneath it.
    for (size_t i = 0; i < previous.myUnits.size(); ++i) {
        if (!matched[i]) {
            changed.push_back(previous.myUnits[i].bounds);
        }
    }
    return mergeAreas(std::move(changed), target);
}

std::vector<PixelRect> mergeAreas(std::vector<PixelRect> areas, const PixelRect& target) {
    std::vector<PixelRect> merged;
    for (const PixelRect& area : areas) {
        const PixelRect inside = intersect(area, target);
        if (!inside.isEmpty()) {
            merged.push_back(inside);
        }
    }
    // Bounds the pairwise joining below, whose cost climbs steeply with the count: above 128
    // rectangles, one box replaces them.
    if (merged.size() > 16 * kMaxAreas) {
        PixelRect box;
        for (const PixelRect& area : merged) {
            box = unite(box, area);
        }
        merged.assign(1, box);
    }
    // Starts over after every join, since the grown rectangle may now be near one that was already
    // passed over.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < merged.size() && !joined; ++i) {
            for (size_t j = i + 1; j < merged.size(); ++j) {
                if (near(merged[i], merged[j])) {
                    merged[i] = unite(merged[i], merged[j]);
                    merged.erase(merged.begin() + static_cast<long>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    if (merged.size() > kMaxAreas) {
        PixelRect box;
        for (const PixelRect& area : merged) {
            box = unite(box, area);
        }
        merged.assign(1, box);
    }
    long long covered = 0;
    for (const PixelRect& area : merged) {
        covered += static_cast<long long>(area.w) * area.h;
    }
    // The remaining rectangles do not overlap, so the sum is the true area. Above half the target,
    // everything is redrawn: for 1000 by 500, a covered area of 260000 doubles to 520000, which
    // exceeds 500000. The sums use long long so that large targets do not overflow int.
    if (!merged.empty() && 2 * covered > static_cast<long long>(target.w) * target.h) {
        merged.assign(1, target);
    }
    return merged;
}

}  // namespace engine
