#include "world/CurrencyGenerator.h"

namespace plyfold {

void CurrencyGenerator::Update(float dt) {
    if (interval() < 0 || !CanGenerateCurrency()) return;
    time.SetValue(time.Value() + static_cast<double>(dt));
    if (time.Value() < interval()) return;
    GenerateCurrency();
    OnCurrencyGenerated.OnNext(engine::rx::Unit{});
    // The remainder carries over, so payouts keep to the interval on average.
    time.SetValue(time.Value() - interval());
}

}  // namespace plyfold
