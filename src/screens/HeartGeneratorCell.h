#pragma once

#include "screens/InGameItemCollectorCell.h"

namespace plyfold {

// A heart bubble: the payout's text and, while the bubble is ready, the collect button.
class HeartGeneratorCell : public InGameItemCollectorCell {
public:
    template <class V>
    void Fields(V& v) {
        InGameItemCollectorCell::Fields(v);
    }

protected:
    void Bind(engine::rx::CompositeDisposable& disposable) override;
};

}  // namespace plyfold
