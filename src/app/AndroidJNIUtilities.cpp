/*
 * Answers a single static method of one Android class and throws AndroidJavaException for other
 * requests. Both public forms go through Invoke; one discards the number and the template casts
 * it.
 */
#include "app/AndroidJNIUtilities.h"

#include "engine/platform/BootClock.h"

namespace plyfold {

// Runs the same checks as the form with a result, so an unknown class or method throws here too.
void AndroidJNIUtilities::CallStaticMethod(const std::string& className, const std::string& methodName,
                                           const std::vector<std::any>& args) {
    (void)Invoke(className, methodName, args);
}

int64_t AndroidJNIUtilities::Invoke(const std::string& className, const std::string& methodName,
                                    const std::vector<std::any>& args) {
    // The class is checked first, so a wrong class is reported as such whatever the method name or
    // arguments are.
    if (className != "android.os.SystemClock")
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    // elapsedRealtime takes no arguments; any other signature is a different, missing method.
    if (methodName != "elapsedRealtime" || !args.empty())
        throw AndroidJavaException("java.lang.NoSuchMethodError: no static method \"" + methodName + "\" in class " +
                                   className);
    return engine::BootClock::ElapsedRealtimeMs();
}

}  // namespace plyfold
