// Arbitrary bytes as a stored navmesh. A bad file must be refused with a reason; whatever reads
// must build or be refused by the builder, and a built graph must answer queries without fault.
// Each input is tried twice: as it is, and with its checksum made right, so that the checks
// behind the checksum see mutated data too.

#include "engine/core/Log.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool sound) {
    if (!sound) std::abort();
}

void Try(const std::vector<uint8_t>& bytes) {
    std::string error;
    auto data = engine::NavMeshData::Read("fuzz", bytes, error);
    Check(data != nullptr || !error.empty());
    if (!data) return;
    Check(data->source().Validate().empty());
    // Building is the loader's next step; keep the runs short by building only small inputs.
    if (data->source().triangleCount() > 64) return;
    auto b = data->source().vertices().empty() ? glm::vec3(0.0f) : data->source().vertices()[0];
    for (const auto& v : data->source().vertices())
        if (glm::length(v - b) > 200.0f) return;
    auto graph = engine::NavMeshBuilder::Build(*data, error);
    Check(graph != nullptr || !error.empty());
    if (!graph) return;
    engine::NavPoint p;
    graph->FindNearestAnyDistance(b, p);
    auto path = graph->FindPath(b, b + glm::vec3(5.0f, 0.0f, 5.0f));
    engine::NavRaycastHit hit;
    graph->Raycast(b, b + glm::vec3(-5.0f, 0.0f, 3.0f), hit);
    graph->FindReachable(b, 10.0f);
    uint32_t cut = graph->AddCylinderObstacle(b, 1.0f, 2.0f);
    graph->FlushObstacles();
    graph->RemoveObstacle(cut);
    graph->FlushObstacles();
    (void)path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    Try(bytes);
    if (size >= 4) {
        uint32_t crc = static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(size - 4)));
        for (int i = 0; i < 4; ++i) bytes[size - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
        Try(bytes);
    }
    return 0;
}
