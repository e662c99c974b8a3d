// A room's backdrop has no stray patches: a translucent glow, spot or cloud that covers an area is drawn
// with a soft or rounded sprite, never as a hard-edged pale rectangle that reads as a stain where the room's
// box leaves a corner of it in sight. Full bands across the backdrop and thin lines are plain by design.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FileText.h"

namespace bl {
namespace {

using nlohmann::json;

constexpr double kTranslucent = 0.6;  // alpha below this lets the wall show through
constexpr double kBand = 0.99;        // an anchor span this wide or tall crosses the whole backdrop
const std::set<std::string> kSoftSprites{"glow", "pill", "circle", "rounded"};

double alphaOf(const std::string& colour) {
    return colour.size() == 9 ? std::stoi(colour.substr(7, 2), nullptr, 16) / 255.0 : 1.0;
}

// Every hard translucent patch below node, as "name (colour)".
void findPatches(const json& node, std::ostringstream& found) {
    const json* rect = nullptr;
    const json* image = nullptr;
    if (node.contains("components"))
        for (const json& c : node["components"]) {
            if (c.value("type", "") == "RectTransform") rect = &c;
            if (c.value("type", "") == "Image") image = &c;
        }
    if (rect && image) {
        const json low = rect->value("anchorMin", json::array({0.5, 0.5}));
        const json high = rect->value("anchorMax", json::array({0.5, 0.5}));
        const json size = rect->value("sizeDelta", json::array({0, 0}));
        const double spanX = high[0].get<double>() - low[0].get<double>();
        const double spanY = high[1].get<double>() - low[1].get<double>();
        const bool band = spanX >= kBand || spanY >= kBand;
        const bool line =
            (spanX <= 0.0 && size[0].get<double>() <= 4.0) || (spanY <= 0.0 && size[1].get<double>() <= 4.0);
        const std::string colour = image->value("color", "#ffffffff");
        if (!band && !line && alphaOf(colour) < kTranslucent && !kSoftSprites.count(image->value("sprite", "")))
            found << node.value("name", "?") << " (" << colour << ") ";
    }
    if (node.contains("children"))
        for (const json& child : node["children"]) findPatches(child, found);
}

TEST(BackdropPatches, EveryTranslucentSpotOfEveryBackdropHasSoftEdges) {
    int backdrops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BL_ASSETS_DIR) + "/Backgrounds")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const json backdrop = json::parse(readText(entry.path()), nullptr, true, true);
        std::ostringstream patches;
        findPatches(backdrop, patches);
        EXPECT_EQ(patches.str(), "") << "hard-edged translucent patches";
        ++backdrops;
    }
    EXPECT_GE(backdrops, 12) << "every room's backdrop was read";
}

}  // namespace
}  // namespace bl
