#pragma once

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/ui/Text.h"

#include <memory>
#include <sstream>
#include <string>

namespace plyfold {

// A label bound to a reactive value: whenever the value changes it counts from the amount it
// shows to the new amount instead of jumping. Counts only while enabled; a change that arrives
// while disabled prepares the count and starts none, and enabling shows the current amount.
template <class T>
class CurrencyText : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    // Binds the label and answers the subscription, which the caller keeps and disposes when it
    // unbinds. The label shows the current amount at once and counts to it from the next frame.
    engine::rx::Disposable SubscribeToReactiveProperty(engine::rx::ReactiveProperty<T>& property) {
        reactiveProperty_ = &property;
        auto alive = alive_;
        engine::rx::Disposable sub = property.Subscribe([this, alive](const T&) {
            if (*alive) OnPropertyValueChanged();
        });
        UpdateImmediately();
        return sub;
    }
    // Writes the bound value into the label; the count and its progress are left alone.
    void UpdateImmediately() {
        if (reactiveProperty_) SetText(reactiveProperty_->Value());
    }

    virtual T value() const { return reactiveProperty_ ? reactiveProperty_->Value() : T{}; }
    const T& displayingValue() const { return displayingValue_; }
    bool counting() const { return lerpRoutine_ && engine::Engine::Current().routines().IsRunning(lerpRoutine_); }

    ~CurrencyText() override { *alive_ = false; }

protected:
    virtual void LerpStart() = 0;
    virtual void LerpStep(float deltaTime) = 0;
    virtual bool IsLerpingFinish() = 0;
    virtual void SetText(const T& amount) {
        if (!text) return;
        if constexpr (requires { amount.ToString(); }) {
            text->set_text(amount.ToString());
        } else {
            std::ostringstream out;
            out << amount;
            text->set_text(out.str());
        }
    }

    void OnEnabled() override {
        stopUpdate_ = false;
        UpdateImmediately();
    }
    void OnDisabled() override { stopUpdate_ = true; }

    T displayingValue_{};

private:
    void OnPropertyValueChanged() {
        if (lerpRoutine_) StopRoutine(lerpRoutine_);
        lerpRoutine_ = {};
        LerpStart();
        if (!stopUpdate_ && isActiveAndEnabled()) lerpRoutine_ = StartRoutine(Count());
    }
    engine::Routine Count();

    engine::rx::ReactiveProperty<T>* reactiveProperty_ = nullptr;
    engine::RoutineHandle lerpRoutine_;
    bool stopUpdate_ = false;
    // The bound value may outlive the label: its change handler checks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plyfold

// Takes its first step at once and one step in every later frame.
template <class T>
engine::Routine plyfold::CurrencyText<T>::Count() {
    while (!IsLerpingFinish()) {
        LerpStep(static_cast<float>(engine::Time::deltaTime()));
        SetText(displayingValue_);
        co_yield nullptr;
    }
    lerpRoutine_ = {};
}
