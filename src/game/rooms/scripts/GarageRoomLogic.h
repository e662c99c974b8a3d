// The Garage, where the game ends: the car takes its filter, its wheel and its engine in any order, and its
// steering wheel then starts the end: the car wakes, the roller door rises, the car drives out and the end
// titles roll. The key maze on the board frees the key of the tool chest's fourth drawer, which holds the
// triangle valve. Everything the room remembers is a room trigger; every entry rebuilds it from them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class GKeyPuzzleLogic;

class GarageRoomLogic : public TableRoom<GarageRoomLogic> {
public:
    // The end titles: a title stays 0.15 s per character, the last one stays for good.
    static constexpr float TITLE_SECONDS_PER_CHARACTER = 0.15f;
    static constexpr float LAST_TITLE_SECONDS = 999.0f;
    static constexpr float TITLE_GAP = 0.3f;
    static constexpr float TITLES_AFTER_CAR_LEFT = 3.0f;

    std::string_view typeName() const override { return "GarageRoomLogic"; }
    // "keyLogicPuzzle": the object carrying the key maze; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<GKeyPuzzleLogic> keyLogicPuzzle;

    static const TapTable<GarageRoomLogic>& taps();
    static const CompletionTable<GarageRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;
    void shadeBackItemToRoom(const std::string&) override {}

    // Filter, wheel and engine are all in the car.
    bool carIsRepaired() const;
    // The message that the car is ready, once all three parts are in.
    void checkCarRepairCompleted();
    // The steering wheel of a repaired car: the car wakes, the controls go, the end music plays.
    void startEndSequence();
    // The car is awake: doors and bonnet shut, it drives out, the backdrop opens; then the EndGame state.
    void carIsAwake();
    // End title num of the end-title words; each one brings the next, the last one stays.
    void ShowNextTitle(int num);

private:
    // Title num after delay, once the game is back in EndGame (a menu over the titles holds them).
    void showTitleInEndGame(int num, float delay);
};

}  // namespace bl
