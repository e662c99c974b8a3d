#include "platform/sdl/render/RoomLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bl {
namespace {

// A patch over more of the screen than this costs about what drawing everything does.
constexpr double kWholeFromShare = 0.6;

bool isEmpty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels round a box given in fractional pixels, one pixel wider each side (a triangle edge through a pixel
// may light it), kept on the screen.
PixelRect pixelsRound(glm::vec2 low, glm::vec2 high, glm::vec2 size) {
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
    const int x1 = std::min(static_cast<int>(size.x), static_cast<int>(std::ceil(high.x)) + 1);
    const int y1 = std::min(static_cast<int>(size.y), static_cast<int>(std::ceil(high.y)) + 1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RoomLayer::Plan RoomLayer::plan(uint64_t whole, std::vector<Part> parts, glm::ivec2 size) {
    Plan plan;
    if (whole_ == whole) {
        // A part that is not the same at the same place in the drawing order may have changed any pixel it covers,
        // then or now. Every other pixel is drawn from the same parts in the same order as before.
        PixelRect changed;
        const size_t common = std::min(parts.size(), parts_.size());
        for (size_t i = 0; i < common; ++i)
            if (parts[i].fingerprint != parts_[i].fingerprint)
                changed = unite(changed, unite(parts[i].area, parts_[i].area));
        for (size_t i = common; i < parts.size(); ++i) changed = unite(changed, parts[i].area);
        for (size_t i = common; i < parts_.size(); ++i) changed = unite(changed, parts_[i].area);
        const double share = static_cast<double>(changed.width) * changed.height /
                             std::max(1.0, static_cast<double>(size.x) * static_cast<double>(size.y));
        if (isEmpty(changed))
            plan.kind = Plan::Kind::Keep;
        else if (share < kWholeFromShare)
            plan = {Plan::Kind::Patch, changed};
    }
    whole_ = whole;
    parts_ = std::move(parts);
    return plan;
}

RenderTarget* RoomLayer::target(glm::ivec2 size, std::string& problem) {
    if (!target_) target_ = RenderTarget::create(size, 0, true, problem);
    if (!target_) return nullptr;
    const glm::ivec2 before = target_->size();
    if (!target_->resize(size, problem)) {
        target_.reset();
        whole_.reset();
        return nullptr;
    }
    if (target_->size() != before) whole_.reset();
    return target_.get();
}

PixelRect RoomLayer::areaOf(const glm::mat4& viewProjection, const glm::mat4& world, glm::vec2 size) {
    const glm::mat4 toClip = viewProjection * world;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f,
                              1.0f);
        const glm::vec4 clip = toClip * local;
        // A corner at or behind the eye: the primitive may cross the whole screen.
        if (!(clip.w > 1e-6f)) return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return pixelsRound(low, high, size);
}

PixelRect RoomLayer::areaAround(std::span<const glm::vec2> points, glm::vec2 size) {
    if (points.empty()) return {};
    glm::vec2 low = points[0], high = points[0];
    for (const glm::vec2& p : points) low = glm::min(low, p), high = glm::max(high, p);
    return pixelsRound(low, high, size);
}

}  // namespace bl
