/*
 * Counts references, deletes an object at zero, and holds deferred releases until the pool is
 * drained.
 */
#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++myReferenceCount; }

void Ref::release() {
    assert(myReferenceCount > 0);
    if (--myReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { myObjects.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // Releasing may run destructors that add to the pool; looping over a separate list keeps the
    // iteration valid.
    objects.swap(myObjects);
    for (Ref* object : objects) {
        object->release();
    }
}

}  // namespace engine
