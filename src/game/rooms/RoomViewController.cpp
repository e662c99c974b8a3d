/*
 * Moves the picture through separate nodes: this node tilts, RotationContainer turns, and
 * ScaleContainer scales and shifts the room that hangs below it. currentPosition, an index into
 * ROOM_POSITIONS, decides both the resting angle and which walls are shown. A turn, a room change
 * and a zoom in begin only in RoomState; zooms and walks then hold the Animation state until a
 * completion callback ends it, which keeps other moves out meanwhile. Visibility is worked out on
 * the node named after the model's current room, so the model, that name and roomScene have to
 * change together.
 */
#include "game/rooms/RoomViewController.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomOutlets.h"
#include "game/rooms/RoomRoot.h"

namespace bl {
namespace {

// Seconds of the moves; easing in-out sine unless a step says otherwise.
constexpr float QUICK_TURN_TIME = 0.1f;
// Longer than QUICK_TURN_TIME, so the quick tweens are over when RotateRoom is called again;
// otherwise it would find the container busy and finish the same turn once more.
constexpr float QUICK_TURN_STATE_TIME = 0.15f;
constexpr float TURN_TIME = 0.6f;
constexpr float TURN_DIP_TIME = 0.3f;  // each leg of the 1 → 0.9 → 1 dip; the walls swap at its bottom
constexpr float TURN_DIP_SCALE = 0.9f;
constexpr float ZOOM_TIME = 0.9f;
constexpr float FIRST_START_ZOOM_OUT_TIME = 1.2f;
constexpr float ARROWS_AFTER_ZOOM_OUT = 0.4f;
constexpr float WALK_DISTANCE = 25.0f;
constexpr float WALK_SCALE = 0.9f;
constexpr float WALK_TIME = 0.8f;
// The old room walks from 0.2 to 1.0 s and is then destroyed, the new one from 0.7 to 1.5 s, so
// both move for 0.3 s.
constexpr float OLD_ROOM_DELAY = 0.2f;
constexpr float NEW_ROOM_DELAY = 0.7f;
// The leaving room takes this name so that a lookup by room name cannot find it, even when the new
// room has the same name.
constexpr const char* OLD_ROOM_NAME = "roomRIP";

TweenSystem& tweens() { return Engine::current().tweens(); }
GameModel& model() { return GameModel::Instance(); }
bool inRoomState() { return GameState::CurrentState() == GameStates::RoomState; }

}  // namespace

void RoomViewController::readFields(FieldReader& reader) {
    reader.read("RotationContainer", RotationContainer);
    reader.read("ScaleContainer", ScaleContainer);
}

void RoomViewController::remapReferences(const ReferenceMap& map) {
    map.remap(RotationContainer);
    map.remap(ScaleContainer);
    map.remap(roomScene);
    map.remap(zoomPlace);
}

float RoomViewController::GetRoomScale() const {
    const Node* scale = ScaleContainer.get();
    // One axis is enough because the zoom scales evenly; without a container the scale counts as
    // 1.
    return scale ? scale->localScale().x : 1.0f;
}

bool RoomViewController::IsRotating() const {
    const Node* rotation = RotationContainer.get();
    // Also true while a zoom turns the container by its xRotation.
    return rotation && tweens().isTweening(rotation);
}

// --- the rules

bool RoomViewController::isSideInView(std::string_view side, ROOM_ROTATE_POSITIONS view) {
    // One row per view, listing what to hide. From FRONT the back and left walls and three corners
    // go, while F_, R_ and FR stay. A view outside 0 to 3 makes at() throw.
    static constexpr std::array<std::array<std::string_view, 5>, 4> hidden{{
        {"B_", "L_", "FL", "BL", "BR"},  // FRONT
        {"F_", "L_", "FL", "BL", "FR"},  // RIGHT
        {"F_", "R_", "FR", "FL", "BR"},  // BACK
        {"B_", "R_", "BR", "BL", "FR"},  // LEFT
    }};
    for (std::string_view code : hidden.at(static_cast<size_t>(view)))
        if (code == side) return false;
    return true;
}

glm::vec3 RoomViewController::getOffsetBySide(std::string_view side) {
    if (side == RoomProperties::STATE_FRONT) return {0.0f, 0.0f, -1.0f};
    if (side == RoomProperties::STATE_LEFT) return {-1.0f, 0.0f, 0.0f};
    if (side == RoomProperties::STATE_RIGHT) return {1.0f, 0.0f, 0.0f};
    // Codes not tested above end here, so a change through no door ("C_") still walks along z.
    return {0.0f, 0.0f, 1.0f};
}

int RoomViewController::getRotateOffsetBySide(std::string_view side, ROOM_ROTATE_POSITIONS view) {
    using P = ROOM_ROTATE_POSITIONS;
    static constexpr std::pair<std::string_view, P> walls[] = {
        {"F_", P::FRONT}, {"R_", P::RIGHT}, {"B_", P::BACK}, {"L_", P::LEFT}};
    // Facing the place's own wall gives −1, the other views 1. Corners and "C_" match no row and
    // give 0, which cancels the zoom's extra turn.
    for (const auto& [code, facing] : walls)
        if (code == side) return view == facing ? -1 : 1;
    return 0;
}

int RoomViewController::stepPosition(int position, int rotateDirection) {
    // Adding 3 is one step back modulo 4 without going negative: from 0, (0 + 3) % 4 = 3.
    if (rotateDirection == TO_LEFT) return (position + 3) % 4;
    if (rotateDirection == TO_RIGHT) return (position + 1) % 4;
    return position;
}

// --- turning

void RoomViewController::RotateRoom(int rotateDirection, bool fastRotate) {
    Node* rotation = RotationContainer.get();
    // A zoomed view turns only if the zoom asked for arrow buttons.
    if (!rotation || !inRoomState() || !roomScene.get() || (IsZoomed() && !enableZoomRotation)) return;
    const bool busy = tweens().isTweening(rotation);
    // During a running turn currentPosition already holds its target, so it is not advanced here;
    // the repeated call below does that. Turning from 0 to 1, another step right first finishes at
    // 135 degrees, then goes on to 2 and 225.
    if (!busy || fastRotate) currentPosition = stepPosition(currentPosition, rotateDirection);
    const glm::vec3 angles{0.0f, ROOM_POSITIONS[currentPosition], 0.0f};

    if (fastRotate) {
        rotation->setLocalEulerAngles(angles);
        rotation->setLocalScale(glm::vec3(1.0f));
        changeVisibility();
        return;
    }
    if (busy) {
        // Finish the running turn at once, then make the one asked for.
        tweens().kill(rotation);
        // Makes RotateRoom refuse further swipes until the delayed call takes the state back.
        GameState::SetCurrentState(GameStates::Animation);
        tweens().scaleLocal(rotation, 1.0f, QUICK_TURN_TIME);
        // The killed turn may not have swapped its walls yet, so they are brought up to date here.
        changeVisibility();
        tweens().rotateLocal(rotation, angles, QUICK_TURN_TIME).ease(Easing::OutQuart);
        tweens().delayedCall(
            QUICK_TURN_STATE_TIME,
            [self = Handle<RoomViewController>(this), rotateDirection, fastRotate] {
                // The state has to go back first, because RotateRoom does nothing outside
                // RoomState.
                GameState::BackState();
                if (RoomViewController* view = self.get()) view->RotateRoom(rotateDirection, fastRotate);
            },
            node());
        return;
    }
    tweens().scaleLocal(rotation, TURN_DIP_SCALE, TURN_DIP_TIME).from(1.0f).loops(2).ease(Easing::InOutSine);
    tweens().delayedCall(
        TURN_DIP_TIME,
        [self = Handle<RoomViewController>(this)] {
            if (RoomViewController* view = self.get()) view->changeVisibility();
        },
        rotation);
    RoomOutlets::playSound(AudioList::RoomRotate, 1.0f);
    tweens().rotateLocal(rotation, angles, TURN_TIME).ease(Easing::InOutQuart);
}

// The finger drags the room along, so a swipe to the left brings the next view on the right.
void RoomViewController::SwipeLeftAction(const Finger*) { RotateRoom(TO_RIGHT, false); }

void RoomViewController::SwipeRightAction(const Finger*) { RotateRoom(TO_LEFT, false); }

// Jumps without a tween or a state check; showNewRoom needs that, as it runs during Animation,
// when RotateRoom would refuse.
void RoomViewController::SetRoomRotation(ROOM_ROTATE_POSITIONS rotatePosition) {
    currentPosition = static_cast<int>(rotatePosition);
    if (Node* rotation = RotationContainer.get())
        rotation->setLocalEulerAngles({0.0f, ROOM_POSITIONS[currentPosition], 0.0f});
    changeVisibility();
}

// --- visibility

void RoomViewController::SetRoomItemVisibility(Node* target) {
    if (!target) return;
    const RoomProperties* properties = target->getComponent<RoomProperties>();
    // Nodes without RoomProperties keep whatever active state they have.
    if (!properties) return;
    // Enable outranks the side: a disabled object stays hidden from whichever view it is seen.
    if (!properties->Enable) {
        target->setActive(false);
        return;
    }
    target->setActive(true);
    if (!isSideInView(properties->Side, GetRoomRotationPos())) target->setActive(false);
}

void RoomViewController::changeVisibility() {
    // The node must already carry the current room's name when this runs, or no wall is updated.
    const std::string& current = model().CurrentRoom();
    if (Node* room = current.empty() ? nullptr : Engine::current().scene().find(current)) changeVisibilityAt(room);
    // The pass above may have switched the zoomed place on again, and it has to stay hidden while
    // zoomed.
    if (Node* place = zoomPlace.get()) place->setActive(false);
}

void RoomViewController::changeVisibilityAt(Node* target) {
    if (!target) return;
    for (size_t i = 0; i < target->childCount(); ++i) {
        Node* child = target->child(i);
        // Leaves out the whole subtree, not just the tagged node.
        if (child->compareTag(ResourcesModel::TAG_SKIP)) continue;
        SetRoomItemVisibility(child);
        // Inactive children are entered too, so their descendants are already set correctly when
        // the parent appears.
        if (child->childCount() > 0) changeVisibilityAt(child);
    }
}

void RoomViewController::roomSwitchAudioSpatialBlend(Node* room, float blend) {
    if (!room) return;
    for (AudioSource* source : room->getComponents<AudioSource>()) source->setSpatialBlend(blend);
}

// --- changing rooms

bool RoomViewController::CanEnterRoom(std::string_view roomName) const {
    const std::string path = std::string(ResourcesModel::ROOMS_FOLDER) + "/" + std::string(roomName);
    AssetStore& assets = Engine::current().assets();
    if (!assets.exists(path)) {
        Log::warning("Room \"" + path + "\" not found: the way there stays closed");
        return false;
    }
    return assets.load(path) != nullptr;  // a broken asset has logged why
}

bool RoomViewController::ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition,
                                    std::string_view doorSide) {
    if (!inRoomState() || IsZoomed()) return false;
    // Checked before anything is touched, so a failed load leaves the model, the state and the old
    // room as they were.
    if (!CanEnterRoom(roomName)) return false;
    const std::string name(roomName);
    // Has to come before showNewRoom, whose visibility pass looks the room up by this name.
    model().SetCurrentRoom(name);
    // The first start swaps rooms without a walk, so no arrival would end the Animation state.
    if (!model().IsFirstStart()) GameState::SetCurrentState(GameStates::Animation);
    // For a door on the left this is (−25, 0, 0): the old room leaves towards x −25 while the new
    // one comes in from x 25.
    const glm::vec3 offset = getOffsetBySide(doorSide) * WALK_DISTANCE;
    hideCurrentRoom(offset);
    showNewRoom(name, rotatePosition, -offset);
    Engine::current().assets().unloadUnused();
    return true;
}

bool RoomViewController::ChangeRoom(std::string_view roomName, std::string_view doorSide) {
    return ChangeRoom(roomName, GetRoomRotationPos(), doorSide);
}

bool RoomViewController::ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition) {
    return ChangeRoom(roomName, rotatePosition, RoomProperties::STATE_CENTRAL);
}

void RoomViewController::hideCurrentRoom(const glm::vec3& offset) {
    Node* room = roomScene.get();
    if (!room) return;
    room->setName(OLD_ROOM_NAME);
    roomScene = nullptr;
    if (model().IsFirstStart()) {
        Engine::current().scene().destroy(room);
        return;
    }
    RoomOutlets::hideRoomName();
    tweens().scaleLocal(room, WALK_SCALE, WALK_TIME).delay(OLD_ROOM_DELAY).ease(Easing::InCubic);
    tweens()
        .moveLocal(room, room->localPosition() + offset + ROOM_Y_OFFSET, WALK_TIME)
        .delay(OLD_ROOM_DELAY)
        .ease(Easing::InCubic)
        .onComplete([gone = Handle<Node>(room)] {
            if (Node* old = gone.get()) Engine::current().scene().destroy(old);
        });
    roomSwitchAudioSpatialBlend(room, 1.0f);
}

void RoomViewController::showNewRoom(const std::string& roomName, ROOM_ROTATE_POSITIONS view, const glm::vec3& offset) {
    Node* room = Engine::current().assets().instantiate(std::string(ResourcesModel::ROOMS_FOLDER) + "/" + roomName);
    if (!room) return;
    room->setName(roomName);
    room->setParent(ScaleContainer.get(), true);
    room->setLocalEulerAngles(glm::vec3(0.0f));
    roomScene = room;
    SetRoomRotation(view);
    if (model().IsFirstStart()) {
        roomSwitchAudioSpatialBlend(room, 0.0f);
        return;
    }
    // The walk ends at ROOM_Y_OFFSET itself, so the position the room came with shifts only its
    // starting point.
    room->setLocalPosition(room->localPosition() + offset + ROOM_Y_OFFSET);
    room->setLocalScale(glm::vec3(WALK_SCALE));
    tweens().scaleLocal(room, 1.0f, WALK_TIME).delay(NEW_ROOM_DELAY).ease(Easing::OutCubic);
    tweens()
        .moveLocal(room, ROOM_Y_OFFSET, WALK_TIME)
        .delay(NEW_ROOM_DELAY)
        .ease(Easing::OutCubic)
        .onComplete([arrived = Handle<Node>(room), roomName] {
            // Ends the Animation state set by ChangeRoom; without this, turning, zooming in and
            // changing rooms would stay refused.
            GameState::SetCurrentState(GameStates::RoomState);
            RoomOutlets::showRoomName(Words::local("roomName", roomName));
            roomSwitchAudioSpatialBlend(arrived.get(), 0.0f);
        });
}

RoomRoot* RoomViewController::currentRoomScript() const {
    const std::string& current = model().CurrentRoom();
    Node* room = current.empty() ? nullptr : Engine::current().scene().find(current);
    return room ? room->getComponent<RoomRoot>() : nullptr;
}

// --- zooming

void RoomViewController::ZoomArea(const RoomZoomProperties& properties) {
    Node* place = properties.zoomObject.get();
    Node* room = roomScene.get();
    Node* scale = ScaleContainer.get();
    Node* rotation = RotationContainer.get();
    // A turn has to finish first, since the zoom may put its own rotation tween on the same
    // container.
    if (!inRoomState() || !place || !place->compareTag(ResourcesModel::TAG_PLACE) || IsZoomed() || IsRotating()) return;
    if (!room || !scale || !rotation) return;

    GameState::SetCurrentState(GameStates::Animation);
    zoomPlace = place;
    if (properties.showBackButton) RoomOutlets::showBackButton();
    enableZoomRotation = properties.showArrowButton;
    if (!properties.showArrowButton) RoomOutlets::hideArrowButtons(0.0f);

    // Shift the pivot to the place without moving the picture.
    zoomPlacePosition_ = room->inverseTransformPoint(place->position());
    // With the place at (2, 1, 0) the room goes to (−2, −1, 0) and the container to (2, 0.84, 0),
    // which at scale 1 add up to ROOM_Y_OFFSET as before. Scaling now spreads out from the place,
    // and moving the container to zero centres it.
    room->setLocalPosition(-zoomPlacePosition_);
    scale->setLocalPosition(zoomPlacePosition_ + ROOM_Y_OFFSET);

    const float time = model().IsFirstStart() ? 0.0f : ZOOM_TIME;
    tweens().scaleLocal(scale, properties.zoomFactor, time).ease(Easing::InOutSine);
    tweens().moveLocal(scale, glm::vec3(0.0f), time).ease(Easing::InOutSine).onComplete([] { GameState::BackState(); });

    // The enum's number is used as degrees. From FRONT (45) with 35, a place on F_ gives 45 − 35 =
    // 10 and one on R_ gives 45 + 35 = 80. currentPosition is left alone, so zooming out can find
    // its way back to 45.
    if (const int turn = static_cast<int>(properties.xRotation); turn != 0) {
        const RoomProperties* placeProperties = place->getComponent<RoomProperties>();
        const std::string side = placeProperties ? placeProperties->Side : RoomProperties::STATE_CENTRAL;
        const float angle = ROOM_POSITIONS[currentPosition] +
                            static_cast<float>(getRotateOffsetBySide(side, GetRoomRotationPos()) * turn);
        tweens().rotateLocal(rotation, {0.0f, angle, 0.0f}, time).ease(Easing::InOutSine);
    }
    // This angle replaces the resting −25 rather than adding to it; 0 leaves the tilt as it is.
    if (const int tilt = static_cast<int>(properties.yRotation); tilt != 0)
        tweens().rotateLocal(node(), {static_cast<float>(tilt), 0.0f, 0.0f}, time).ease(Easing::InOutSine);
    place->setActive(false);
}

void RoomViewController::ZoomToDefault() {
    Node* place = zoomPlace.get();
    Node* scale = ScaleContainer.get();
    Node* rotation = RotationContainer.get();
    // Without a zoomed place there is nothing to undo, and the state and buttons stay untouched.
    if (!place || !scale || !rotation) return;

    GameState::SetCurrentState(GameStates::Animation);
    RoomOutlets::hideBackButton();
    RoomOutlets::showArrowButtons(ARROWS_AFTER_ZOOM_OUT);
    const float time = model().IsFirstStart() ? FIRST_START_ZOOM_OUT_TIME : ZOOM_TIME;

    tweens().scaleLocal(scale, 1.0f, time).ease(Easing::InOutSine);
    tweens()
        .moveLocal(scale, zoomPlacePosition_ + ROOM_Y_OFFSET, time)
        .ease(Easing::InOutSine)
        .onComplete([self = Handle<RoomViewController>(this), zoomed = Handle<Node>(place)] {
            GameState::BackState();
            RoomViewController* view = self.get();
            if (!view) return;
            // Undoes the pivot shift once the scale is back at 1. Room and container offsets
            // already add up to ROOM_Y_OFFSET by then, so the picture does not jump.
            if (Node* room = view->roomScene.get()) room->setLocalPosition(ROOM_Y_OFFSET);
            if (Node* container = view->ScaleContainer.get()) container->setLocalPosition(glm::vec3(0.0f));
            if (Node* back = zoomed.get()) back->setActive(true);
            // Cleared only now, so IsZoomed stays true for the whole way out and ChangeRoom and
            // ZoomArea keep refusing.
            view->zoomPlace = nullptr;
        });
    // Goes to the view current now, which may differ from the one before the zoom if turning was
    // allowed meanwhile.
    tweens().rotateLocal(rotation, {0.0f, ROOM_POSITIONS[currentPosition], 0.0f}, time).ease(Easing::InOutSine);
    tweens().rotateLocal(node(), DEFAULT_Y_ROTATION, time).ease(Easing::InOutSine);

    // The script hears of this as the way out begins, while the state is still Animation and the
    // place still hidden.
    if (RoomRoot* script = currentRoomScript()) script->zoomBack(place->name());
}

}  // namespace bl
