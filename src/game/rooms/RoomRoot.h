// The base of every room script: gives the room's objects their properties and selectables, carries a
// tap from the touch library to the script after the game-wide guards, and offers the toolbox the
// scripts share (triggers, lookups, showing and hiding, taking and fitting items, the animator, sounds).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioList.h"
#include "game/rooms/RoomProperties.h"

namespace bl {

class Animator;
class FieldReader;
class Node;
class Selectable;
struct Finger;

class RoomRoot : public Behaviour {
public:
    RoomRoot() = default;
    // A copy registers its own selectables when it wakes.
    RoomRoot(const RoomRoot& other);

    std::string roomName;
    std::string backgroungName;
    float changeBackDelay = 0.2f;
    std::vector<Handle<Selectable>> selectableList;

    const std::string& RoomGackground() const { return backgroungName; }

    // Room scripts with fields of their own call this from their readFields.
    void readFields(FieldReader& reader);

    // --- hooks, empty here; room scripts override what they need
    virtual void AfterAwake() {}
    virtual void StartRoom() {}
    virtual void CloseRoom() {}
    virtual void animationComplete(const std::string& animationName) {}
    virtual void shadeBackItemToRoom(const std::string& itemName) {}
    virtual void shadeTapOnItem(const std::string& itemName) {}
    virtual void zoomBack(const std::string& itemName) {}
    virtual void selectUpAction(Node* selectItem, const std::string& itemName) {}

    // --- forwarders, so animation events and other controllers reach the hooks by name
    void OnAnimationComplete(const std::string& animationName) { animationComplete(animationName); }
    void OnShadeBackItemToRoom(const std::string& itemName) { shadeBackItemToRoom(itemName); }
    void OnShadeTapOnItem(const std::string& itemName) { shadeTapOnItem(itemName); }
    void OnZoomBack(const std::string& itemName) { zoomBack(itemName); }
    // The road of a tap: guards, deselection of the inventory item, then selectUpAction.
    void OnSelectUpAction(const Finger& finger);

    // --- toolbox
    void setLogicVar(std::string_view name, bool value);
    bool getLogicVar(std::string_view name) const;
    void hintFadeout(std::string_view name);
    // Depth first below findAtObject (the room root when none), hidden objects included, never below "Skip".
    Node* FindObjectByName(std::string_view objectName, Node* findAtObject = nullptr) const;
    void SetEnableItem(Node* target, bool enable);
    void SetEnableByName(std::string_view targetName, bool enable);
    bool TakeItemToInventory(Node* item, std::string_view checkLogicVar);
    bool CheckItemFit(Node* item, std::string_view fitName, const std::string& emptyItemWord);
    void PlayAnimation(std::string_view animationName, bool isFast);
    void SetAnimationBool(std::string_view boolName, bool value);
    void SwitchAnimationBool(std::string_view boolName);
    void TrigAnimation(std::string_view triggerName);
    void NextStepAnimation(std::string_view intName);
    bool CheckRoomRotation(ROOM_ROTATE_POSITIONS rotationPositions) const;
    void PlaySound(AudioList soundName);

    // --- small helpers every room script uses
    // The room's own text for key (its word group), as a floating message at target.
    void ShowRoomMessage(std::string_view key, Node* target, float liveTime = 0.0f);
    // Any text as a floating message at target, replacing the previous one.
    void ShowMessage(const std::string& text, Node* target, float liveTime = 0.0f);
    // Whether the inventory holds an item whose name contains itemName.
    bool InventoryContains(std::string_view itemName) const;
    // Pushes Animation: a scripted animation runs until its completion pops it.
    static void PushAnimationState();
    static void PopState();

    // Registers a room script type with the asset loader, together with the methods its animation
    // clips and bindings call on it by name: the four forwarders (with a name) and "PlaySound" (with a
    // sound id or name):
    //   RoomRoot::registerRoomScript<WorkshopRoomLogic>();
    template <class Script>
    static void registerRoomScript() {
        ComponentRegistry::instance().add<Script>();
        registerClipEventMethods(std::string(Script().typeName()));
    }
    // The named methods for one room script type (what registerRoomScript adds).
    static void registerClipEventMethods(const std::string& typeName);

protected:
    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    Animator* animator() const;

private:
    void registerHierarchy(Node& parent);
};

}  // namespace bl
