// Owns the view of the current room: turns it between its four views, shows the objects of the walls in
// view, zooms into a place and back, and walks from one room into the next.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomZoomProperties.h"

namespace bl {

class FieldReader;
class Node;
class RoomRoot;
struct Finger;

class RoomViewController : public Cloneable<RoomViewController, SingletonBehaviour<RoomViewController>> {
public:
    static constexpr std::array<float, 4> ROOM_POSITIONS{45.0f, 135.0f, 225.0f, 315.0f};
    static constexpr glm::vec3 DEFAULT_Y_ROTATION{-25.0f, 0.0f, 0.0f};
    static constexpr int TO_LEFT = 101;
    static constexpr int TO_RIGHT = 102;
    static constexpr glm::vec3 ROOM_Y_OFFSET{0.0f, -0.16f, 0.0f};

    std::string_view typeName() const override { return "RoomViewController"; }
    // "RotationContainer" and "ScaleContainer": references inside the asset.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    int currentPosition = 0;
    Handle<Node> RotationContainer;
    Handle<Node> ScaleContainer;
    Handle<Node> roomScene;
    Handle<Node> zoomPlace;
    bool enableZoomRotation = false;

    ROOM_ROTATE_POSITIONS GetRoomRotationPos() const { return static_cast<ROOM_ROTATE_POSITIONS>(currentPosition); }
    Node* GetRoom() const { return roomScene.get(); }
    float GetRoomScale() const;
    bool IsZoomed() const { return zoomPlace.get() != nullptr; }
    // RotationContainer has tweens running: a turn is under way.
    bool IsRotating() const;

    void RotateRoom(int rotateDirection, bool fastRotate);
    void SwipeLeftAction(const Finger* finger);
    void SwipeRightAction(const Finger* finger);
    void SetRoomRotation(ROOM_ROTATE_POSITIONS rotatePosition);

    // The new room is loaded before the old one leaves: false (one warning, nothing changed) when its
    // asset is missing or broken, or while the view is busy.
    bool ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition, std::string_view doorSide);
    // Keeping the current view.
    bool ChangeRoom(std::string_view roomName, std::string_view doorSide);
    // Through no door in particular (side "C_").
    bool ChangeRoom(std::string_view roomName, ROOM_ROTATE_POSITIONS rotatePosition);
    // The room's asset loads (a warning names it when it does not).
    bool CanEnterRoom(std::string_view roomName) const;

    void ZoomArea(const RoomZoomProperties& properties);
    void ZoomToDefault();

    void SetRoomItemVisibility(Node* target);
    void changeVisibility();
    void changeVisibilityAt(Node* target);
    static void roomSwitchAudioSpatialBlend(Node* room, float blend);

    // --- the rules of the view, as plain functions
    // Whether an object on side is shown in view (unlisted codes, "C_" among them, are always shown).
    static bool isSideInView(std::string_view side, ROOM_ROTATE_POSITIONS view);
    // The walk-through direction for a door on side, before scaling by 25.
    static glm::vec3 getOffsetBySide(std::string_view side);
    // The zoom turn direction for a place on side seen from view: −1, +1 or 0.
    static int getRotateOffsetBySide(std::string_view side, ROOM_ROTATE_POSITIONS view);
    // The view after a turn in rotateDirection (TO_LEFT, TO_RIGHT; others keep it).
    static int stepPosition(int position, int rotateDirection);

private:
    void hideCurrentRoom(const glm::vec3& offset);
    void showNewRoom(const std::string& roomName, ROOM_ROTATE_POSITIONS view, const glm::vec3& offset);
    RoomRoot* currentRoomScript() const;

    glm::vec3 zoomPlacePosition_{0.0f};  // the place's position in the room while zoomed
};

}  // namespace bl
