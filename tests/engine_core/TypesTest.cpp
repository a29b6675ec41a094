/*
 * Checks two base parts of the engine by value: affine transforms, through rotation direction,
 * concatenation and inversion, and reference counting with the autorelease pool. The pool test
 * counts destructor runs through an int that outlives the counted objects.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

using engine::AffineTransform;
using engine::Vec2;

TEST(AffineTransform, RotationIsClockwiseWithYUp) {
    Vec2 p = AffineTransform::rotationDegreesClockwise(90.0f).apply({1.0f, 0.0f});
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, -1.0f, 1e-5f);
}

TEST(AffineTransform, InverseUndoesConcatenation) {
    AffineTransform t = AffineTransform::scaling(2.0f, 3.0f)
                            .concat(AffineTransform::rotationDegreesClockwise(30.0f))
                            .concat(AffineTransform::translation(5.0f, -7.0f));
    Vec2 p = t.inverted().apply(t.apply({11.0f, 13.0f}));
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.y, 13.0f, 1e-4f);
}

namespace {
struct Counted : engine::Ref {
    explicit Counted(int* d) : deleted(d) {}
    ~Counted() override { ++*deleted; }
    int* deleted;
};
}  // namespace

TEST(Ref, PoolReleasesOnDrainUnlessRetained) {
    int deleted = 0;
    auto* a = new Counted(&deleted);
    auto* b = new Counted(&deleted);
    a->autorelease();
    b->autorelease();
    // keep takes its own reference on b before the drain, so the drain destroys a alone and the
    // count stands at 1 until reset() gives b up.
    engine::Ptr<Counted> keep(b);
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(deleted, 1);
    keep.reset();
    EXPECT_EQ(deleted, 2);
}
