// The tween clock: schedules tracks, runs what is due in due-time order, and kills on request.
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenTrack.h"

namespace bl {
namespace {

// Times this close count as the same moment, so float durations meet frame times exactly.
constexpr double kSameTime = 1e-5;

void warnNoTarget() { Log::warning("A tween was asked for without a target node"); }

// Leaves size at 3 and both functions empty; addProperty and addValue fill those in themselves.
TweenChannel nodeChannel(TweenProperty property, int axis = -1) {
    TweenChannel channel;
    channel.property = property;
    channel.axis = axis;
    return channel;
}

// The two other components are zero placeholders. For a move, the channel's axis keeps them from
// being written to the node.
glm::vec4 onAxis(Axis axis, float value) {
    glm::vec4 v(0.0f);
    v[static_cast<int>(axis)] = value;
    return v;
}

// Compares slot and generation together, so a new node that reuses a dead node's slot does not
// match. Tracks without an owner match no node.
bool sameNode(const TweenTrack& track, const Node* node) {
    return track.hasNode && track.node.slot() == node->objectSlot() &&
           track.node.generation() == node->objectGeneration();
}

}  // namespace

TweenSystem::TweenSystem() = default;
// Defined here because destroying the unique_ptr lists needs the complete TweenTrack, which the
// header only declares.
TweenSystem::~TweenSystem() = default;

// --- making tracks

double TweenSystem::creationTime() const {
    // Made by a callback: its clock starts at the moment that callback was due.
    if (updating_) return eventTime_;
    // Made during a frame of the engine that owns this system: at that frame's time.
    if (Engine* engine = Engine::currentOrNull(); engine && &engine->tweens() == this) return engine->time();
    // Otherwise (a system driven by hand) at the time of the next update.
    return TweenTrack::kUnscheduled;
}

TweenTrack& TweenSystem::addTrack(Node* node) {
    auto track = std::make_unique<TweenTrack>();
    // Ids only grow and tracks are only appended, which keeps both lists sorted by id. The binary
    // search in find depends on that.
    track->id = nextId_++;
    if (node) {
        track->node = node;
        track->hasNode = true;
    }
    track->base = creationTime();
    // During an update new tracks wait in created_, so tracks_ keeps its shape until
    // removeFinished. The returned reference outlives growth of the list, as each track has its
    // own heap allocation.
    auto& list = updating_ ? created_ : tracks_;
    list.push_back(std::move(track));
    return *list.back();
}

Tween TweenSystem::addNodeTween(Node* node, TweenChannel channel, const glm::vec4& to, float duration) {
    // Without a node no track is made, and the empty handle turns every chained option into a
    // no-op.
    if (!node) {
        warnNoTarget();
        return {};
    }
    TweenTrack& track = addTrack(node);
    track.channel = std::move(channel);
    track.target = to;
    track.duration = std::max(0.0f, duration);
    return {this, track.id};
}

Tween TweenSystem::moveLocal(Node* node, const glm::vec3& to, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::LocalPosition), glm::vec4(to, 0.0f), duration);
}

Tween TweenSystem::moveLocalAxis(Node* node, Axis axis, float to, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::LocalPosition, static_cast<int>(axis)), onAxis(axis, to),
                        duration);
}

Tween TweenSystem::moveLocalBy(Node* node, const glm::vec3& offset, float duration) {
    // The flag can be set after creation because the tween has not begun yet; its start value is
    // read later.
    return moveLocal(node, offset, duration).setRelative();
}

Tween TweenSystem::moveWorld(Node* node, const glm::vec3& to, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::WorldPosition), glm::vec4(to, 0.0f), duration);
}

Tween TweenSystem::pathLocal(Node* node, const glm::vec3& control1, const glm::vec3& control2, const glm::vec3& to,
                             float duration) {
    Tween tween = moveLocal(node, to, duration);
    // With a null node the handle carries id 0, which no track ever has since ids start at 1, so
    // the control points are simply dropped.
    if (TweenTrack* track = find(tween.id())) {
        track->isPath = true;
        track->control1 = control1;
        track->control2 = control2;
    }
    return tween;
}

Tween TweenSystem::rotateLocal(Node* node, const glm::vec3& toEuler, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::LocalEuler), glm::vec4(toEuler, 0.0f), duration);
}

Tween TweenSystem::rotateLocalBy(Node* node, const glm::vec3& degrees, float duration) {
    return rotateLocal(node, degrees, duration).setRelative();
}

Tween TweenSystem::rotateLocalAxis(Node* node, Axis axis, float toDegrees, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::LocalEuler, static_cast<int>(axis)), onAxis(axis, toDegrees),
                        duration);
}

Tween TweenSystem::rotateWorld(Node* node, const glm::vec3& toEuler, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::WorldEuler), glm::vec4(toEuler, 0.0f), duration);
}

Tween TweenSystem::scaleLocal(Node* node, const glm::vec3& to, float duration) {
    return addNodeTween(node, nodeChannel(TweenProperty::LocalScale), glm::vec4(to, 0.0f), duration);
}

Tween TweenSystem::addProperty(Node* target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                               const glm::vec4& to, int size, float duration) {
    TweenChannel channel = nodeChannel(TweenProperty::Custom);
    channel.size = size;
    channel.get = std::move(get);
    channel.set = std::move(set);
    return addNodeTween(target, std::move(channel), to, duration);
}

Tween TweenSystem::addValue(const glm::vec4& from, const glm::vec4& to, std::function<void(const glm::vec4&)> onStep,
                            int size, float duration, Node* owner) {
    // Unlike a node tween, a plain value may have no owner; it then runs until it ends or is
    // killed.
    TweenTrack& track = addTrack(owner);
    track.channel = nodeChannel(TweenProperty::Steps);
    track.channel.size = size;
    track.channel.set = std::move(onStep);
    track.target = to;
    track.duration = std::max(0.0f, duration);
    // Comes last because giveFrom works on the channel, whose size and setter must be filled in by
    // then.
    track.giveFrom(from, size, hints_);
    return {this, track.id};
}

TweenId TweenSystem::delayedCall(float delay, std::function<void()> call, Node* owner) {
    TweenTrack& track = addTrack(owner);
    track.delay = std::max(0.0f, delay);
    // The call is stored as the track's completion, so run and complete fire it from the same slot
    // as a tween's onComplete.
    track.onComplete = std::move(call);
    return track.id;
}

TweenId TweenSystem::repeatingCall(float interval, std::function<void()> call, Node* owner) {
    // A floor on the interval; a call runs at most once per update anyway.
    const float every = std::max(interval, 1e-4f);
    // The first call comes one interval after creation, not at once. A positive interval is what
    // run and complete use to tell a repeating call from a single one.
    const TweenId id = delayedCall(every, std::move(call), owner);
    find(id)->interval = every;
    return id;
}

// --- asking

TweenTrack* TweenSystem::find(TweenId id) const {
    for (const auto* list : {&tracks_, &created_}) {
        auto it = std::lower_bound(list->begin(), list->end(), id, [](const auto& t, TweenId v) { return t->id < v; });
        // A finished track can stay in its list until the next cleanup, so it is reported as gone
        // here.
        if (it != list->end() && (*it)->id == id) return (*it)->finished || (*it)->nodeGone() ? nullptr : it->get();
    }
    return nullptr;
}

bool TweenSystem::isTweening(const Node* node) const {
    // A node already marked for destruction reads as idle, even while its tracks are still listed.
    if (!node || node->isDestroyPending()) return false;
    for (const auto* list : {&tracks_, &created_})
        for (const auto& t : *list)
            if (!t->finished && sameNode(*t, node)) return true;
    return false;
}

bool TweenSystem::isRunning(TweenId id) const { return find(id) != nullptr; }

Tween TweenSystem::handle(TweenId id) { return find(id) ? Tween(this, id) : Tween(); }

int TweenSystem::count() const {
    int live = 0;
    for (const auto* list : {&tracks_, &created_})
        for (const auto& t : *list) live += !t->finished && !t->nodeGone();
    return live;
}

int TweenSystem::countSettling(double seconds) const { return countSettling(seconds, {}); }

int TweenSystem::countSettling(double seconds, const std::function<bool(const Node&)>& ignore) const {
    int live = 0;
    for (const auto* list : {&tracks_, &created_})
        for (const auto& t : *list) {
            if (t->finished || t->nodeGone() || t->endless()) continue;
            if (ignore && t->hasNode)
                if (const Node* owner = t->node.get(); owner && ignore(*owner)) continue;
            // An unscheduled track starts at the next update, so it counts from now.
            const double due = t->isScheduled() ? t->dueTime() : now_ + t->delay + t->duration * t->legs;
            // A tween counts however far off its end is; only calls are held to the limit. At now_
            // 10 with seconds 1.5, a call due at 12 is left out, while a tween due at 12 counts.
            live += !t->isCall() || due - now_ <= seconds;
        }
    return live;
}

// --- killing

void TweenSystem::complete(TweenTrack& track) {
    if (!track.isCall()) {
        // A kill may complete a tween that is still in its delay, so its start must be taken
        // before the final value is applied.
        track.begin(hints_);
        track.applyFinal(hints_);
        if (track.onUpdate) safeCall("tween onUpdate", track.onUpdate);
    }
    // Set before onComplete fires, so the callback sees the tween as no longer running. A
    // repeating call gets no last run from here.
    track.finished = true;
    if (track.onComplete && track.interval <= 0.0f)
        safeCall(track.isCall() ? "delayed call" : "tween onComplete", track.onComplete);
}

template <class Match>
int TweenSystem::killWhere(Match match, bool completeFirst) {
    // Matches are gathered before anything fires, because a completion may add tracks to the lists
    // being walked. Marking them all finished first also stops a nested kill from matching them
    // again, so none completes twice.
    std::vector<TweenTrack*> doomed;
    for (const auto* list : {&tracks_, &created_})
        for (const auto& t : *list)
            if (!t->finished && !t->nodeGone() && match(*t)) doomed.push_back(t.get());
    // All stop counting as running before the first completion fires.
    for (TweenTrack* t : doomed) t->finished = true;
    if (completeFirst) {
        // A counter rather than a flag, since a completion may itself start another completing
        // kill. While it is above zero update refuses to run, so no track in doomed is freed.
        ++killing_;
        // The node is checked again because an earlier completion may have destroyed it.
        for (TweenTrack* t : doomed)
            if (!t->nodeGone()) complete(*t);
        --killing_;
    }
    // Counts every track matched, including those whose completion was skipped.
    return static_cast<int>(doomed.size());
}

int TweenSystem::kill(Node* node, bool completeFirst) {
    // Needed because sameNode dereferences the node; null does not stand for the tracks without an
    // owner.
    if (!node) return 0;
    return killWhere([node](const TweenTrack& t) { return sameNode(t, node); }, completeFirst);
}

bool TweenSystem::kill(TweenId id, bool completeFirst) {
    return killWhere([id](const TweenTrack& t) { return t.id == id; }, completeFirst) > 0;
}

int TweenSystem::kill(std::string_view id, bool completeFirst) {
    return killWhere([id](const TweenTrack& t) { return t.name == id; }, completeFirst);
}

void TweenSystem::killAll(bool completeFirst) {
    killWhere([](const TweenTrack&) { return true; }, completeFirst);
}

// --- the clock

void TweenSystem::update(double now) {
    // A nested update would clear the due lists while they are being walked and free tracks still
    // in use.
    if (updating_ || killing_ > 0) {
        Log::warning("TweenSystem::update was called from inside a tween callback");
        return;
    }
    updating_ = true;
    now_ = now;
    collectDue(now);
    // Everything overdue runs first, in order of due time, so a later event sees what earlier ones
    // did. Tracks are freed only after both passes, since the lists hold raw pointers.
    for (const Due& due : early_) run(*due.track, due.time, now);
    for (const Due& due : atNow_) run(*due.track, due.time, now);
    updating_ = false;
    removeFinished();
}

void TweenSystem::collectDue(double now) {
    early_.clear();
    atNow_.clear();
    for (const auto& owned : tracks_) {
        TweenTrack& t = *owned;
        if (t.finished) continue;
        // The clock of a track made without an engine frame starts here, so its delay counts in
        // full from this update.
        if (!t.isScheduled()) t.base = now;
        if (t.nodeGone()) {
            t.finished = true;  // its node was destroyed: no callbacks
            continue;
        }
        if (t.startTime() > now + kSameTime) continue;  // waiting (a call not yet due, a tween in its delay)
        // Calls and ending tweens run at their due time; running tweens step at now.
        double at = now;
        // The min keeps an event within the tolerance from being dated after now. At now 10, a
        // tween due at 9.98 goes to early_, while one due at 10.000005 is dated 10 and goes to
        // atNow_.
        if (t.isCall() || (!t.endless() && t.dueTime() <= now + kSameTime)) at = std::min(t.dueTime(), now);
        (at < now - kSameTime ? early_ : atNow_).push_back({at, &t});
    }
    // Times are compared exactly, as a tolerance would not give a consistent order, and the id
    // settles ties by creation. atNow_ needs no sort because it is filled in list order.
    std::sort(early_.begin(), early_.end(), [](const Due& a, const Due& b) {
        return a.time != b.time ? a.time < b.time : a.track->id < b.track->id;
    });
}

void TweenSystem::run(TweenTrack& track, double eventTime, double now) {
    if (track.finished) return;  // killed by an earlier callback of this update
    if (track.nodeGone()) {
        track.finished = true;
        return;
    }
    // Read by creationTime. If a call due at 9.98 runs at now 10 and makes another with a delay of
    // 0.5, the new one falls due at 10.48 rather than 10.5.
    eventTime_ = eventTime;
    if (track.isCall()) {
        if (track.interval > 0.0f) {
            // Moves on from the previous due time, not from now, so a late frame does not shift
            // the rhythm. With an interval of 0.5, a call due at 10.5 but run at 10.6 is next due
            // at 11. After a long gap it catches up one call per update.
            track.delay += track.interval;
            safeCall("repeating call", track.onComplete);
        } else {
            complete(track);
        }
        return;
    }
    track.begin(hints_);
    // Tested again rather than carried over from collectDue, since a callback earlier in this
    // update may have changed the number of legs.
    if (!track.endless() && track.dueTime() <= now + kSameTime) {
        complete(track);
        return;
    }
    track.applyAt(now, hints_);
    if (track.onUpdate) safeCall("tween onUpdate", track.onUpdate);
}

void TweenSystem::removeFinished() {
    // Erasing keeps the order of the rest, and the ids in created_ are higher than those in
    // tracks_, so appending keeps the list sorted for find.
    std::erase_if(tracks_, [](const auto& t) { return t->finished; });
    for (auto& t : created_)
        if (!t->finished) tracks_.push_back(std::move(t));
    // The tracks moved out leave null pointers behind, which the loops over created_ would
    // dereference.
    created_.clear();
}

}  // namespace bl
