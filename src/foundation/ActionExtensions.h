#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace plyfold {

// Raises callbacks and events so that a failing handler never reaches the raiser: the failure is
// logged as an error and the call answers false. A missing callback (an empty std::function, a
// null pointer, an event without handlers) answers false and logs nothing. In a handler list the
// failing handler ends the raise: the handlers after it miss it.
//
// Callback forms: SafeInvoke(action, args...) with a std::function, any callable or an
// engine::Event used as a callback list. Without arguments the error line is the exception's
// message, a blank and its stack text; with arguments it is the stack text alone (the message
// when the exception carries no stack text). A returning callback's result is dropped.
//
// Event forms: SafeInvoke(eventHandler, sender[, args[, debug]]) with an engine::EventHandler.
// The error line is "Error: " + message + " \nStackTrace: " + stack, followed for the form with
// event data by " sender:" and the sender's text (empty for a null sender). With `debug`, every
// handler is announced as "Invoke " + the name it was added with (handlers have no method names
// in C++; an unnamed handler gives an empty name).
namespace detail {
template <class T>
struct IsEvent : std::false_type {};
template <class... Args>
struct IsEvent<engine::Event<Args...>> : std::true_type {};
template <class S, class TArgs>
struct IsEvent<engine::EventHandler<S, TArgs>> : std::true_type {};

template <class T>
struct IsEventHandler : std::false_type {};
template <class S, class TArgs>
struct IsEventHandler<engine::EventHandler<S, TArgs>> : std::true_type {};

template <class T>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};

template <class F>
bool IsMissing(const F& action) {
    if constexpr (IsEvent<F>::value) {
        return action.Empty();
    } else if constexpr (IsStdFunction<F>::value) {
        return !action;
    } else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
        return action == nullptr;
    } else {
        return false;
    }
}
}  // namespace detail

class ActionExtensions {
public:
    template <class F, class... A>
        requires(!detail::IsEventHandler<std::remove_cvref_t<F>>::value)
    static bool SafeInvoke(F&& action, A&&... args) {
        if (detail::IsMissing(action)) return false;
        try {
            if constexpr (detail::IsEvent<std::remove_cvref_t<F>>::value) {
                action.Raise(args...);
            } else {
                (void)std::invoke(action, args...);
            }
            return true;
        } catch (...) {
            LogCallbackFailure(std::current_exception(), sizeof...(A) == 0);
            return false;
        }
    }

    template <class S>
    static bool SafeInvoke(engine::EventHandler<S>& eventHandler, std::type_identity_t<S>* sender) {
        if (eventHandler.Empty()) return false;
        try {
            eventHandler.ForEach([&](const auto& handler, const std::string&) { handler(sender); });
        } catch (...) {
            LogEventFailure(std::current_exception(), nullptr);
            return false;
        }
        return true;
    }

    template <class S, class TArgs>
    static bool SafeInvoke(engine::EventHandler<S, TArgs>& eventHandler, std::type_identity_t<S>* sender,
                           const std::type_identity_t<TArgs>& args, bool debug = false) {
        if (eventHandler.Empty()) return false;
        try {
            eventHandler.ForEach([&](const auto& handler, const std::string& name) {
                if (debug) LogInvoke(name);
                handler(sender, args);
            });
        } catch (...) {
            std::string text = SenderText(sender);
            LogEventFailure(std::current_exception(), &text);
            return false;
        }
        return true;
    }

    // Logs the handlers of an event, one line each (for debugging).
    template <class... Args>
    static void PrintEventHandlerList(engine::Event<Args...>* eventHandler) {
        std::string text;
        if (eventHandler) {
            eventHandler->ForEach([&](const auto&, const std::string& name) { text += " " + name + "\n"; });
        }
        LogHandlerList(eventHandler ? TypeName(typeid(*eventHandler)) : std::string(), text);
    }

    // The sender's text: its ToString() when it has one, else its type name; empty for none.
    template <class S>
    static std::string SenderText(const S* sender) {
        if (!sender) return {};
        if constexpr (requires { std::string(sender->ToString()); }) {
            return std::string(sender->ToString());
        } else {
            return TypeName(typeid(S));
        }
    }

private:
    static void LogCallbackFailure(const std::exception_ptr& error, bool withMessage);
    static void LogEventFailure(const std::exception_ptr& error, const std::string* senderText);
    static void LogInvoke(const std::string& handlerName);
    static void LogHandlerList(const std::string& listName, const std::string& text);
    static std::string TypeName(const std::type_info& type);
};

}  // namespace plyfold
