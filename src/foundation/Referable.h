#pragma once

#include <utility>

namespace plyfold {

class IReferable {
public:
    virtual ~IReferable() = default;
    virtual int ReferenceCount() const = 0;
    virtual void Release() = 0;
    virtual void Retain() = 0;
};

// A shared resource counted by its users: count 1 at creation (owned by its creator), Retain
// adds one, Release takes one and calls Dispose whenever the count is then 0 or below. The
// holder decides what 0 means (the bundle loader unloads the bundle and drops the holder).
template <class T = void>
class Referable;

template <>
class Referable<void> : public IReferable {
public:
    int ReferenceCount() const override { return referenceCount_; }
    void Release() override {
        if (--referenceCount_ <= 0) Dispose();
    }
    void Retain() override { ++referenceCount_; }
    virtual void Dispose() {}

protected:
    Referable() = default;
    void set_ReferenceCount(int count) { referenceCount_ = count; }

private:
    int referenceCount_ = 1;
};

// The counted holder of one object; Referable<> is the untyped base.
template <class T>
class Referable : public Referable<void> {
public:
    explicit Referable(T object) : object_(std::move(object)) {}
    const T& Object() const { return object_; }
    T& Object() { return object_; }

private:
    T object_;
};

}  // namespace plyfold
