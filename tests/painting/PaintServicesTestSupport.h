#pragma once

#include "data/GameSaveManager.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/daubwork/DaubMeshCache.h"

namespace paint_test {

// What a painting test leaves behind in the process: the render manager and paint cache
// singletons, the save manager the paint files went through and the painted mesh copies. The
// next test of the same binary starts from none of them.
inline void ReleasePaintServices() {
    if (plyfold::PlyfoldRenderManager::Exists()) plyfold::PlyfoldRenderManager::Instance()->Destroy();
    if (plyfold::PlyfoldPaintableTextureCache::Exists()) plyfold::PlyfoldPaintableTextureCache::Instance()->Destroy();
    plyfold::GameSaveManager::ResetInstanceForTests();
    plyfold::DaubMeshCache::Clear();
}

}  // namespace paint_test
