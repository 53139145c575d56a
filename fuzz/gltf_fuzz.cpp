// Arbitrary bytes as a model file, binary or text, with one file beside it. A bad model must be
// refused with a FormatException and leave nothing loaded; whatever loads must be sound: every
// index names a vertex, every bone weight a bind pose, and every clip samples without fault.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// "beside.bin", the one file a fuzzed model may name.
std::vector<uint8_t> Beside() {
    std::vector<uint8_t> bytes(256);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37);
    return bytes;
}

void Check(bool sound) {
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);  // refused models are logged; keep the runs quiet and fast
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> beside = Beside();
    engine::Model::RelatedFileReader related = [](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        if (path == "beside.bin") return beside;
        return std::nullopt;
    };
    std::shared_ptr<engine::Model> model;
    try {
        model = engine::Model::Read("fuzz", std::span<const uint8_t>(data, size), related);
    } catch (const engine::FormatException&) {
        return 0;
    }
    for (const auto& slot : model->meshes()) {
        const engine::Mesh& mesh = *slot.mesh;
        for (uint32_t i : mesh.triangles()) Check(i < mesh.vertexCount());
        Check(slot.materials.size() == static_cast<size_t>(mesh.subMeshCount()));
        for (const auto& w : mesh.boneWeights())
            for (size_t k = 0; k < 4; ++k) Check(w.weight[k] == 0 || w.boneIndex[k] < mesh.bindposes().size());
    }
    for (const auto& node : model->nodes()) Check(node.parent < static_cast<int>(model->nodes().size()));
    for (const auto& clip : model->clips()) {
        for (const auto& ch : clip->channels())
            for (float t : {0.0f, clip->length() * 0.37f, clip->length()}) {
                if (ch.path == engine::AnimationPath::Rotation) {
                    glm::quat q = engine::KeyframeSampler::SampleRotation(ch, t);
                    Check(std::isfinite(q.w));
                } else {
                    glm::vec3 v = engine::KeyframeSampler::SampleVector(ch, t);
                    (void)v;  // finite keys can still overflow to infinity in a spline; only faults matter
                }
            }
    }
    return 0;
}
