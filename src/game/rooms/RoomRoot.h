// The base of every room script: gives the room's objects their properties and selectables, carries a
// tap from the touch library to the script after the game-wide guards, and offers the toolbox the
// scripts share (triggers, lookups, showing and hiding, taking and fitting items, the animator, sounds).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioList.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomTableNames.h"
#include "game/ui/QuestionContent.h"

namespace bl {

class Animator;
class FieldReader;
class Node;
class Selectable;
struct Finger;

// Which way the view turns before a zoom that needs the other side.
enum class TurnDirection { Left, Right };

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
    void OnAnimationComplete(const std::string& animationName) {
        ++completionsSeen_;
        animationComplete(animationName);
    }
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
    // Whether the animator has the state and played it.
    bool PlayAnimation(std::string_view animationName, bool isFast);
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
    // A scripted animation that holds the room: it plays, and only if it did, Animation is pushed until
    // its completion pops it. A hold that outlives its clip by far is released with a warning.
    bool PlayHeld(std::string_view state);
    // Pushes Animation: a scripted animation runs until its completion pops it.
    static void PushAnimationState();
    static void PopState();

    // --- the view
    void ZoomInto(Node* place, float zoomFactor, int xRotation = 0, int yRotation = 0, bool showBackButton = true,
                  bool showArrowButton = false);
    void ZoomToDefault();
    bool IsZoomed() const;
    // Turns the view first when asked (the place is seen from the wrong side), then zooms once the turn
    // is over. The wait belongs to the place, so a second tap meanwhile is ignored.
    void TurnThenZoom(Node* place, bool turnFirst, TurnDirection direction, std::function<void(Node*)> zoom);
    // Through a door: locked while unlockTrigger ("" for none) is false, and a room whose asset cannot be
    // loaded answers like a locked door, so the player never leaves into nothing. True when the room
    // change began (a zoomed view, like a locked door, keeps the player in the room).
    bool GoThroughDoor(Node* door, std::string_view toRoom, std::string_view unlockTrigger,
                       std::string_view doorAnimation);
    // The locked-door answer: the shared text, the hint of the lock faded out, the error beep.
    void AnswerLockedDoor(Node* door, std::string_view unlockTrigger);

    // --- the close-up, questions, advertisements, delays
    // The object close up; caption is a room text key ("" for none).
    void ShowCloseUp(Node* object, const std::string& caption);
    void AskQuestion(QuestionContent question);
    void RequestInterstitial(float delay = 0.0f);
    // The same, asked for as the player leaves: the room is destroyed a second into the change, so the
    // call belongs to the services instead.
    static void RequestInterstitialAfterLeaving(float delay);
    // A delayed call owned by the room: it dies with the room.
    void After(float seconds, std::function<void()> call);

    // --- names and items
    void ShowByName(std::string_view name) { SetEnableByName(name, true); }
    void HideByName(std::string_view name) { SetEnableByName(name, false); }
    // Takes the named object of the room, gated by a trigger ("" for none).
    bool TakeByName(std::string_view name, std::string_view gateTrigger = "");
    // The item check with the room's own text for an empty hand (a wrong item gets the shared text).
    bool CheckItemFitRoomText(Node* target, std::string_view fitName, std::string_view roomTextKey);
    std::string SelectedItem() const;
    void RemoveSelectedItem();
    bool InventoryIsFull() const;

    // Registers a room script type with the asset loader, together with the methods its animation
    // clips and bindings call on it by name: the four forwarders (with a name) and "PlaySound" (with a
    // sound id or name):
    //   RoomRoot::registerRoomScript<WorkshopRoomLogic>();
    template <class Script>
    static void registerRoomScript() {
        ComponentRegistry::instance().add<Script>();
        const std::string typeName(Script().typeName());
        registerClipEventMethods(typeName);
        if constexpr (requires { Script::tableNames(); }) registerTableNames(typeName, &Script::tableNames);
    }
    // The named methods for one room script type (what registerRoomScript adds).
    static void registerClipEventMethods(const std::string& typeName);
    static void registerTableNames(const std::string& typeName, RoomTableNamesSource names);

protected:
    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    Animator* animator() const;

private:
    void registerHierarchy(Node& parent);
    float stateLength(std::string_view state) const;

    int completionsSeen_ = 0;  // animation completions heard, so a hold can tell whether its end came
};

}  // namespace bl
