/*
 * Checks each build setting against its own range, then the combinations that have to fit in a
 * byte, and returns the first complaint or an empty string. The range tests must come first, since
 * the divisions after them rely on cell sizes of at least 0.01.
 */
#include "engine/nav/NavBuildSettings.h"

#include <cmath>

namespace engine {
namespace {

// Both limits are allowed values; NaN and infinity fail.
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

std::string NavBuildSettings::Validate() const {
    if (!Within(cellSize, 0.01f, 10.0f)) return "cell size out of range";
    if (!Within(cellHeight, 0.01f, 10.0f)) return "cell height out of range";
    if (!Within(agentHeight, 0.0f, 100.0f)) return "agent height out of range";
    if (!Within(agentRadius, 0.0f, 50.0f)) return "agent radius out of range";
    if (!Within(agentMaxClimb, 0.0f, 100.0f)) return "agent climb out of range";
    if (!Within(agentMaxSlope, 0.0f, 90.0f)) return "agent slope out of range";
    if (!Within(edgeMaxLength, 0.0f, 1000.0f)) return "edge length out of range";
    if (!Within(edgeMaxError, 0.1f, 100.0f)) return "edge error out of range";
    if (!Within(detailSampleDistance, 0.0f, 1000.0f)) return "detail sample distance out of range";
    if (!Within(detailMaxError, 0.0f, 1000.0f)) return "detail error out of range";
    if (tileSize < 8 || tileSize > 128) return "tile size out of range";
    if (regionMinSize < 0 || regionMinSize > 128) return "region size out of range";
    if (regionMergeSize < 0 || regionMergeSize > 128) return "region merge size out of range";
    if (maxObstacles < 1 || maxObstacles > 4096) return "obstacle count out of range";
    // The tile's layer grid is stored in bytes: tile plus borders must fit 255 cells.
    int border = static_cast<int>(std::ceil(agentRadius / cellSize)) + 3;
    // The defaults give a border of ceil(0.5 / 0.3) + 3 = 5 cells, so 48 + 10 = 58 fits. A radius
    // of 50 gives 170, and 48 + 340 = 388 is refused although the radius is within its own range.
    if (tileSize + 2 * border > 255) return "agent radius too large for the tile size";
    // Heights are counted in cells too: 100 units at a cell height of 0.2 is 500 cells, which is
    // refused.
    if (agentHeight / cellHeight > 255.0f || agentMaxClimb / cellHeight > 255.0f) return "agent too tall for the cell height";
    return {};
}

}  // namespace engine
