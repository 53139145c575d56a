#pragma once

#include "foundation/Singleton.h"
#include "modes/DecoDataCollection.h"

#include <cstddef>
#include <memory>
#include <string>

namespace plyfold {

// The player's decoration inventory and the placements of its copies: the one writer of the save
// section `decoData`. Callers pass owned decoration ids (except to IsDecoLimitReached and
// AddNewDecoToInventory); an unowned id changes nothing.
class DecoManager : public Singleton<DecoManager> {
public:
    // The decoration the developer hook adds.
    std::string debugAddDecoId;

    // The save section, read through the save manager at every access (a reload replaces it).
    static DecoDataCollection& decoData();
    // One more copy of the decoration (a new record with count 1 the first time). It neither
    // checks the maximum nor saves: callers save.
    void AddNewDecoToInventory(const std::string& decoId);
    // The owned count holds the configured maximum; an id never owned, or one whose row is
    // missing, has not reached it.
    bool IsDecoLimitReached(const std::string& decoId);
    // A render id ("<decoId>_<GUID>") no copy of the decoration has yet; not recorded here.
    std::string GetNewDecoRenderId(const std::string& decoId);
    // The placement record of one copy of an owned decoration, or none.
    std::shared_ptr<ActiveDecoData> GetDecoData(const std::string& decoId, const std::string& renderId);
    // Stores the placement record (a record of a saved render id is replaced by this one, by
    // reference) and sets the copy in or out of the world through its appearance record. Putting
    // a copy away saves at once; placing one waits for the next save. Returns true.
    bool SetDecoActiveState(const std::shared_ptr<ActiveDecoData>& record, bool active);
    void DebugAddNewDecoToInventory() { AddNewDecoToInventory(debugAddDecoId); }

    // Lookups of one owned record by copy index (0-based, in the order the copies got a
    // placement record). None for an owned copy that was never placed or painted.
    static std::shared_ptr<ActiveDecoData> GetDecoData(const PlyfoldDecoData& owned, size_t index);
    // The copy has a placement record and an active appearance record.
    static bool IsActive(const PlyfoldDecoData& owned, size_t index);

    template <class V>
    void Fields(V& v) {
        v.Field("debugAddDecoId", debugAddDecoId);
    }

private:
    static std::shared_ptr<PlyfoldDecoData> Owned(const std::string& decoId);
};

}  // namespace plyfold
