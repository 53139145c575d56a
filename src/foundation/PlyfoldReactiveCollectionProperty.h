#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveHelpers.h"

#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace plyfold {

// A reactive value computed from a reactive dictionary: `valueGetter` recomputes it whenever a key
// is added, replaced or removed, and whenever the element stream (`selector`) of a key changed
// since construction gives a value. Keys present at construction are not followed. A change
// follows the new value of its key; a null element (pointer values) is not followed and does not
// recompute the value. Dispose, and destruction, end the dictionary subscription and the element
// subscriptions (their handlers point at this object). The dictionary must outlive it.
template <class K, class V, class S, class R>
class PlyfoldReactiveCollectionProperty : public PlyfoldReactiveProperty<R> {
public:
    using Dictionary = engine::rx::ReactiveDictionary<K, V>;
    using Selector = std::function<engine::rx::Observable<S>(const V&)>;
    using ValueGetter = std::function<R()>;

    static std::unique_ptr<PlyfoldReactiveCollectionProperty> Create(Dictionary& dict, Selector selector,
                                                                     ValueGetter valueGetter) {
        return std::make_unique<PlyfoldReactiveCollectionProperty>(dict, std::move(selector), std::move(valueGetter));
    }

    PlyfoldReactiveCollectionProperty(Dictionary& dict, Selector selector, ValueGetter valueGetter)
        : dict_(&dict), selector_(std::move(selector)), valueGetter_(std::move(valueGetter)) {
        disposable_ = ReactiveHelpers::ObserveValueChange(*dict_).Subscribe(
            [this](const std::tuple<K, V, V>& e) { OnElementChanged(e); });
        Recompute();
    }
    PlyfoldReactiveCollectionProperty(const PlyfoldReactiveCollectionProperty&) = delete;
    PlyfoldReactiveCollectionProperty& operator=(const PlyfoldReactiveCollectionProperty&) = delete;

    ~PlyfoldReactiveCollectionProperty() override { EndSubscriptions(); }

    using PlyfoldReactiveProperty<R>::Dispose;

    // The number of keys holding an element subscription (disposed handles are counted until their
    // key is followed again).
    std::size_t ElementSubscriptionCount() const { return dictDisposable_.size(); }

protected:
    void Dispose(bool disposing) override {
        PlyfoldReactiveProperty<R>::Dispose(disposing);
        EndSubscriptions();
    }

private:
    void OnElementChanged(const std::tuple<K, V, V>& e) {
        const K& key = std::get<0>(e);
        auto it = dictDisposable_.find(key);
        if (it != dictDisposable_.end()) it->second.Dispose();
        const V& element = std::get<1>(e);
        if (detail::IsNone(element)) return;
        dictDisposable_[key] = selector_(element).Subscribe([this](const S& value) { OnValueChanged(value); });
        Recompute();
    }

    void OnValueChanged(const S&) { Recompute(); }
    void Recompute() { this->SetValue(valueGetter_()); }

    void EndSubscriptions() {
        disposable_.Dispose();
        for (auto& [key, handle] : dictDisposable_) handle.Dispose();
    }

    Dictionary* dict_;
    engine::rx::Disposable disposable_;
    std::unordered_map<K, engine::rx::Disposable> dictDisposable_;
    Selector selector_;
    ValueGetter valueGetter_;
};

}  // namespace plyfold
