#pragma once

#include "app/AndroidJavaException.h"

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace plyfold {

// Calls static methods of Android platform classes through the bridge to the Android runtime.
// Class names are fully qualified with "." between the parts. Each call resolves the class and
// the method afresh; nothing is cached. A class or method the platform lacks, or a failing
// method, reaches the caller as AndroidJavaException.
//
// The desktop has no Android runtime: its bridge answers the one call the game makes, the boot
// clock ("android.os.SystemClock"."elapsedRealtime", milliseconds since boot including sleep),
// from engine::BootClock, and reports every other class or method as missing.
class AndroidJNIUtilities {
public:
    static void CallStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::vector<std::any>& args = {});

    // The method's result converted to T (a number type).
    template <class T>
    static T CallStaticMethod(const std::string& className, const std::string& methodName,
                              const std::vector<std::any>& args = {}) {
        static_assert(std::is_arithmetic_v<T>, "the bridge answers numbers");
        return static_cast<T>(Invoke(className, methodName, args));
    }

private:
    // The method's result as the runtime's widest integer.
    static int64_t Invoke(const std::string& className, const std::string& methodName,
                          const std::vector<std::any>& args);
};

}  // namespace plyfold
