#pragma once

#include <exception>
#include <memory>

namespace engine::rx {

// The receiving end of a stream: values, then at most one of error or completion.
template <class T>
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

// Streams hold their observers shared: an observer lives as long as some stream delivers to it.
template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

}  // namespace engine::rx
