#pragma once

#include "engine/nav/NavGraph.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>

namespace engine {

// The tile cache's callbacks, owned by the graph because the cache keeps pointers to them. The
// layers are built in this process from checked geometry and never stored, so they are kept as
// they are rather than compressed.
struct NavGraph::Hooks {
    struct Copy final : dtTileCacheCompressor {
        int maxCompressedSize(const int bufferSize) override { return bufferSize; }
        dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                          const int maxCompressedSize, int* compressedSize) override {
            if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
            *compressedSize = bufferSize;
            return DT_SUCCESS;
        }
        dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                            const int maxBufferSize, int* bufferSize) override {
            if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
            *bufferSize = compressedSize;
            return DT_SUCCESS;
        }
    };
    // Every polygon with a walkable area gets the walkable flag the query filter asks for.
    struct Flags final : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
            for (int i = 0; i < params->polyCount; ++i)
                polyFlags[i] = polyAreas[i] != DT_TILECACHE_NULL_AREA ? NavGraph::kWalkableFlag : 0;
        }
    };

    dtTileCacheAlloc alloc;
    Copy compressor;
    Flags flags;
};

}  // namespace engine
