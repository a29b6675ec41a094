#pragma once
// Intrusive reference counting. An object starts with one reference owned by its creator.
// `create()` functions hand that reference to the autorelease pool, which the director drains
// after every frame (tests drain it themselves), so a raw pointer returned by `create()` is
// valid until the end of the frame unless something retains it: a parent retains its
// children, a running action retains its target, a `Ptr` retains what it holds.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();       // deletes the object when the count reaches zero
    Ref* autorelease();   // hands one reference to the current pool
    unsigned int getReferenceCount() const { return myReferenceCount; }

protected:
    Ref() = default;

private:
    unsigned int myReferenceCount = 1;
};

// Objects awaiting their deferred release. One process-wide pool, used on the main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void add(Ref* object);
    // Releases every object added so far (objects added while draining wait for the next drain).
    void drain();
    size_t size() const { return myObjects.size(); }

private:
    std::vector<Ref*> myObjects;
};

// A retaining smart pointer for members that keep an engine object that is not their child.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : myObject(object) {  // NOLINT: implicit by design
        if (myObject) myObject->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.myObject) {}
    Ptr(Ptr&& o) noexcept : myObject(o.myObject) { o.myObject = nullptr; }
    ~Ptr() { reset(); }
    Ptr& operator=(const Ptr& o) {
        Ptr copy(o);
        std::swap(myObject, copy.myObject);
        return *this;
    }
    Ptr& operator=(Ptr&& o) noexcept {
        std::swap(myObject, o.myObject);
        return *this;
    }
    Ptr& operator=(T* object) {
        Ptr copy(object);
        std::swap(myObject, copy.myObject);
        return *this;
    }
    void reset() {
        if (myObject) {
            T* old = myObject;
            myObject = nullptr;
            old->release();
        }
    }
    T* get() const { return myObject; }
    T* operator->() const { return myObject; }
    T& operator*() const { return *myObject; }
    explicit operator bool() const { return myObject != nullptr; }
    bool operator==(const T* o) const { return myObject == o; }
    bool operator!=(const T* o) const { return myObject != o; }

private:
    T* myObject = nullptr;
};

// Hands a new object's first reference to the pool and returns the object with its own type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Makes a new object with its constructor arguments, runs `init()` and autoreleases it;
// returns nullptr (and deletes the object) when `init()` fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
