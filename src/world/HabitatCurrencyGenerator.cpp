#include "world/HabitatCurrencyGenerator.h"

#include "world/HabitatCurrencyGeneratorData.h"

namespace plyfold {

void HabitatCurrencyGenerator::SetData(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    data = record;
    SetupAttributeFormula();
}

void HabitatCurrencyGenerator::SetupAttributeFormula() {}

std::string HabitatCurrencyGenerator::id() const { return data ? data->configId : std::string(); }

}  // namespace plyfold
