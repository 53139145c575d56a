#pragma once

#include "engine/rx/CollectionEvents.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Factories.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace plyfold {

// A stream built from a condition stream and a child stream fetched anew from a getter. Every
// observer is subscribed to the condition and to the child the getter gives at that moment. When
// the getter gave no child (a dictionary entry that does not exist yet), or when told to follow
// the condition always, each condition value re-subscribes all observers: to the condition and
// to a freshly fetched child. Condition values reach the observers as ordinary values.
// The handle an observer gets stays valid across re-subscriptions.
//
// With several observers, the first condition subscription that the value reaches re-subscribes
// everybody; the condition subscriptions it ends are not told that value any more, so the later
// observers see the new child's values but may miss the condition's own value.
template <class T>
class ConditionalObservable : public engine::rx::Observable<T> {
public:
    // The child stream, or an empty Observable for none.
    using ChildGetter = std::function<engine::rx::Observable<T>()>;

    static ConditionalObservable Create(engine::rx::Observable<T> condition, ChildGetter child,
                                        bool alwaysSubscribeToCondition = false) {
        return ConditionalObservable(
            std::make_shared<Core>(std::move(condition), std::move(child), alwaysSubscribeToCondition));
    }

    // Follows the stream that `targetProperty` gives for the dictionary; while it gives none, waits
    // for an addition that passes `where` (told as a default T) and then fetches it again. The
    // dictionary must outlive the observable.
    template <class K, class V>
    static ConditionalObservable CreateDictionaryElementPropertyObservable(
        const engine::rx::ReactiveDictionary<K, V>& dict,
        std::type_identity_t<std::function<bool(const engine::rx::DictionaryAddEvent<K, V>&)>> where,
        std::type_identity_t<std::function<engine::rx::Observable<T>(const engine::rx::ReactiveDictionary<K, V>&)>>
            targetProperty) {
        auto condition = dict.ObserveAdd().Where(where).Select(
            [](const engine::rx::DictionaryAddEvent<K, V>&) { return T{}; });
        const auto* d = &dict;
        return Create(condition, [d, targetProperty] { return targetProperty(*d); }, false);
    }

    // The merge of the streams that `targetProperty` gives for every entry passing `where`, rebuilt
    // over all of them on every addition that passes `where`. The dictionary must outlive the
    // observable.
    template <class K, class V>
    static ConditionalObservable CreateMergedDictionaryElementPropertyObservable(
        const engine::rx::ReactiveDictionary<K, V>& dict,
        std::type_identity_t<std::function<bool(const engine::rx::DictionaryAddEvent<K, V>&)>> where,
        std::type_identity_t<std::function<engine::rx::Observable<T>(const std::pair<K, V>&)>> targetProperty) {
        auto condition = dict.ObserveAdd().Where(where).Select(
            [](const engine::rx::DictionaryAddEvent<K, V>&) { return T{}; });
        const auto* d = &dict;
        return Create(
            condition,
            [d, where, targetProperty]() -> engine::rx::Observable<T> {
                std::vector<const std::pair<K, V>*> entries;
                for (const auto& entry : *d) {
                    if (where(engine::rx::DictionaryAddEvent<K, V>{entry.first, entry.second})) entries.push_back(&entry);
                }
                if (entries.empty()) return {};
                auto merged = engine::rx::Empty<T>();
                for (const auto* entry : entries) {
                    if (auto stream = targetProperty(*entry)) merged = engine::rx::Merge(merged, stream);
                }
                return merged;
            },
            true);
    }

    std::size_t ObserverCount() const { return core_->observers.size(); }

private:
    class GroupedObserver final : public engine::rx::Observer<T> {
    public:
        GroupedObserver(engine::rx::ObserverPtr<T> target, std::shared_ptr<engine::rx::CompositeDisposable> group)
            : target_(std::move(target)), group_(std::move(group)) {}
        void OnNext(const T& value) override { target_->OnNext(value); }
        void OnError(std::exception_ptr error) override { target_->OnError(error); }
        void OnCompleted() override { target_->OnCompleted(); }

    private:
        engine::rx::ObserverPtr<T> target_;
        std::shared_ptr<engine::rx::CompositeDisposable> group_;
    };

    class Core final : public engine::rx::ObservableSource<T>, public std::enable_shared_from_this<Core> {
    public:
        Core(engine::rx::Observable<T> condition, ChildGetter childGetter, bool always)
            : condition(std::move(condition)), childGetter(std::move(childGetter)), alwaysSubscribeToCondition(always) {}

        engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<T> observer) override {
            observers.push_back(observer);
            auto group = std::make_shared<engine::rx::CompositeDisposable>();
            SubscribeInto(observer, group);
            auto index = std::min(observers.size() - 1, disposables.size());
            disposables.insert(disposables.begin() + static_cast<std::ptrdiff_t>(index), group);
            return engine::rx::Disposable([group] { group->Dispose(); });
        }

        void SubscribeInto(const engine::rx::ObserverPtr<T>& observer,
                           const std::shared_ptr<engine::rx::CompositeDisposable>& group) {
            // The streams hold the observer through a forwarder that also holds its group: the
            // subscriptions live while their streams deliver to them, whoever else lets go of
            // the group (a group is ended when it is destroyed).
            auto forwarder = std::make_shared<GroupedObserver>(observer, group);
            group->Add(condition.Subscribe(forwarder));
            engine::rx::Observable<T> child = childGetter ? childGetter() : engine::rx::Observable<T>();
            if (child) group->Add(child.Subscribe(forwarder));
            if (!child || alwaysSubscribeToCondition) {
                // Held strongly: the observable must live while its condition can re-subscribe.
                // The observer's own condition subscription reports the condition's end.
                group->Add(condition.Subscribe(engine::rx::MakeObserver<T>(
                    [self = this->shared_from_this()](const T& value) { self->OnConditionMet(value); },
                    [](std::exception_ptr) {})));
            }
            group->Add(engine::rx::Disposable([weak = this->weak_from_this(), observer] {
                if (auto self = weak.lock()) self->RemoveObserver(observer);
            }));
        }

        void RemoveObserver(const engine::rx::ObserverPtr<T>& observer) {
            auto it = std::find(observers.begin(), observers.end(), observer);
            if (it == observers.end()) return;
            auto index = static_cast<std::size_t>(it - observers.begin());
            if (index < disposables.size()) disposables.erase(disposables.begin() + static_cast<std::ptrdiff_t>(index));
            observers.erase(it);
        }

        void OnConditionMet(const T&) {
            for (std::size_t i = observers.size(); i-- > 0;) {
                if (i >= observers.size() || i >= disposables.size()) continue;
                auto observer = observers[i];
                auto group = disposables[i];  // kept: clearing it takes it out of the list
                group->Clear();
                auto at = std::min(i, disposables.size());
                disposables.insert(disposables.begin() + static_cast<std::ptrdiff_t>(at), group);
                observers.insert(observers.begin() + static_cast<std::ptrdiff_t>(std::min(i, observers.size())),
                                 observer);
                SubscribeInto(observer, group);
            }
        }

        engine::rx::Observable<T> condition;
        ChildGetter childGetter;
        std::vector<engine::rx::ObserverPtr<T>> observers;
        std::vector<std::shared_ptr<engine::rx::CompositeDisposable>> disposables;
        bool alwaysSubscribeToCondition;
    };

    explicit ConditionalObservable(std::shared_ptr<Core> core)
        : engine::rx::Observable<T>(std::shared_ptr<engine::rx::ObservableSource<T>>(core)), core_(std::move(core)) {}

    std::shared_ptr<Core> core_;
};

}  // namespace plyfold
