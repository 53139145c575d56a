#pragma once

#include "engine/rx/ReactiveDictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

class PlyfoldBox;

// The spawned map areas, by box id in spawn order; boxes are never removed. The camera grows its
// bounds as boxes are added.
class PlyfoldBoxManager : public Singleton<PlyfoldBoxManager> {
public:
    // The folder of box templates in the content.
    static constexpr const char* BoxFolder = "Box/";

    engine::rx::ReactiveDictionary<std::string, PlyfoldBox*> boxDict;
    engine::Ref<engine::GameObject> boxRoot;

    // A start-up step of the main scene: the root "Boxes".
    void Initialize();
    // A copy of the box's template under "Boxes", locked or open; none when the box or its
    // template is missing.
    PlyfoldBox* SpawnNewBox(const std::string& boxId, bool locked);
    PlyfoldBox* GetBox(const std::string& boxId) const;
    PlyfoldBox* GetBoxWithIslandId(const std::string& islandId) const;
    // The first spawned box (the starting area); none before any.
    PlyfoldBox* GetDefaultBox() const;
};

}  // namespace plyfold
