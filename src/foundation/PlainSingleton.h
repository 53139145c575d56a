#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>

namespace plyfold {

namespace singleton_detail {
void LogInitializeFailure(const std::string& typeName, const std::exception_ptr& error);
std::string TypeName(const std::type_info& type);
}  // namespace singleton_detail

// Base of the services that are plain objects, not scene components (GameConfigManager,
// GameSaveManager, AssetBundleManager, LocalizationManager). Instance constructs the service on
// first use under the type's lock, from any thread, and keeps it for the rest of the process.
// A failing SingletonInitialize is logged, reaches the caller and is retried on the next access.
template <class T>
class PlainSingleton {
public:
    virtual ~PlainSingleton() = default;

    static T& Instance() {
        std::lock_guard lock(mutex());
        if (!slot()) {
            slot() = std::make_unique<T>();
            initialized() = false;
        }
        if (!initialized()) {
            initialized() = true;
            try {
                slot()->SingletonInitialize();
            } catch (...) {
                initialized() = false;
                singleton_detail::LogInitializeFailure(singleton_detail::TypeName(typeid(T)), std::current_exception());
                throw;
            }
        }
        return *slot();
    }

    static bool Exists() {
        std::lock_guard lock(mutex());
        return slot() != nullptr;
    }

    // Tests start each case with a fresh service; the game never calls this.
    static void ResetInstanceForTests() {
        std::lock_guard lock(mutex());
        slot().reset();
        initialized() = false;
    }

    virtual void SingletonInitialize() {}

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static bool& initialized() {
        static bool flag = false;
        return flag;
    }
    static std::recursive_mutex& mutex() {
        static std::recursive_mutex m;
        return m;
    }
};

}  // namespace plyfold
