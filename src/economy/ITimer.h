#pragma once

#include <string>

namespace plyfold {

// What the frame timer service ticks.
class ITimer {
public:
    virtual ~ITimer() = default;

    // The text log lines name the timer by.
    virtual std::string ToString() const = 0;
    // Called once by the service after Update answered false.
    virtual void OnCompleted() = 0;
    virtual bool Active() const = 0;
    virtual void set_Active(bool value) = 0;
    // Advances by dt seconds; false once the timer has finished.
    virtual bool Update(double dt) = 0;
};

}  // namespace plyfold
