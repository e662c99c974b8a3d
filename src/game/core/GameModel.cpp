/*
 * Holds the state that outlives a session in the GameData record and writes it whole, as JSON, to
 * store_ under one key. The setters change the record in memory, save it and, for settings, tell
 * listeners through GameEvent. Room triggers and hints are tied by name: finishing a trigger takes
 * the hint of the same name off the list. Loading replaces the record only once a saved one has
 * been parsed, while InitByDefault and ResetGameProgress change memory without saving.
 */
#include "game/core/GameModel.h"

#include "engine/core/Log.h"
#include "game/core/GameEvent.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"

namespace bl {

// These names seed hintBlockList for a new game. A hint must be spelled exactly like the room
// trigger that finishes it, odd spellings included, or SetRoomTrigger will not find it.
const std::vector<const char*>& GameModel::HintKeys() {
    static const std::vector<const char*> keys = {"TutorialHint",
                                                  "WorkshopToCourtyardDoorUnlock",
                                                  "CourtyardToPorchDoorUnlock",
                                                  "CourtyardToBasementDoorUnlock",
                                                  "CourtyardWirePuzzleIsSolved",
                                                  "CourtyardBiometricPuzzleIsSolved",
                                                  "BasementToLabaratoeyDoorUnlock",
                                                  "BasementValvePuzzleIsSolved",
                                                  "BasementValveStarInsert",
                                                  "BasementValveSixgoneInsert",
                                                  "BasementValveTriangleInsert",
                                                  "BasementValveDiamondInsert",
                                                  "BasementValveSquareInsert",
                                                  "BasementValveElevenInsert",
                                                  "BasementIsUVLampInsert",
                                                  "BasementTerminalPuzzleIsSolved",
                                                  "BarToGarageDoorUnlock",
                                                  "GarageGameIsOver",
                                                  "GarageDrawer4IsOpen",
                                                  "GarageKeyPuzzleIsSolved",
                                                  "PorchToStorageDoorUnlock",
                                                  "StorageAllBoxesIsRemoved",
                                                  "PorchToRoom103DoorUnlock",
                                                  "BarBarmenSecondQuest",
                                                  "BarBarmenAllQuestsSolved",
                                                  "TimeEnginePart3Insert",
                                                  "Room103BookPuzzleSolved",
                                                  "Room103FlashDriveInsert",
                                                  "LabaratoryElectricityEnabled",
                                                  "ChemicalFlaskInsert",
                                                  "ChemicalReagentApply",
                                                  "PorchVmayoAutomateCoinInsert",
                                                  "BarSafePuzzleIsSolved",
                                                  "ConsolePuzzleIsSolved",
                                                  "LabaratoryPortalActivate",
                                                  "PorchLiftIsFixed",
                                                  "PorchToRoom412DoorUnlock",
                                                  "PorchToRoom588DoorUnlock",
                                                  "PorchToRoom637DoorUnlock",
                                                  "Room588PuzzleSolved",
                                                  "Room412PuzzleSolved",
                                                  "ExtendCardGreenInsert",
                                                  "Room637PuzzleSolved",
                                                  "GarageCarWheelInsert",
                                                  "GarageCarNozzleInsert",
                                                  "CourtyardGreenDumpsterIsUnlocked",
                                                  "PorchPolybiusCardInsert"};
    return keys;
}

// Words gets functions instead of values, so a later change of language or room is seen without
// connecting again.
void GameModel::connectWords() {
    Words::setContext([] { return Instance().CurrentLanguage(); }, [] { return Instance().CurrentRoom(); });
}

// Works one way: true can become false, but false stays until InitByDefault or ResetGameProgress
// raises the flag again.
void GameModel::SetIsFirstStart(bool value) {
    if (isFirstStart_) isFirstStart_ = value;
}

void GameModel::SetFreeToolPoints(int points) {
    GameData.freeToolPoints = points;
    SaveGameData();
}

// An equal score still counts: with a best of 500, 499 is ignored while 500 is reported and saved
// again.
void GameModel::SetPolybiusScore(int score) {
    if (score < GameData.polybiusBestScore) return;
    GameData.polybiusBestScore = score;
    if (reportScore_) reportScore_(score);
    SaveGameData();
}

// Unlike the sound, music and graphics setters, this one sends its event even when the value is
// unchanged. The record is updated first, so listeners already find the new language in it.
void GameModel::SetCurrentLanguage(int language) {
    GameData.currentLanguage = language;
    GameEvent::DispatchEvent(GameEvent::ON_LANGUAGE_CHANGE, GameEventData::withId(language));
    SaveGameData();
}

// An unchanged value causes neither a save nor an event. The event carries no state, so listeners
// have to read the flags from the model.
void GameModel::SetSoundState(bool on) {
    if (GameData.soundState == on) return;
    GameData.soundState = on;
    SaveGameData();
    GameEvent::DispatchEvent(GameEvent::ON_AUDIO_CHANGE);
}

void GameModel::SetMusicState(bool on) {
    if (GameData.musicState == on) return;
    GameData.musicState = on;
    SaveGameData();
    GameEvent::DispatchEvent(GameEvent::ON_AUDIO_CHANGE);
}

void GameModel::SetGraphicsState(bool high) {
    if (GameData.graphicsState == high) return;
    GameData.graphicsState = high;
    SaveGameData();
    GameEvent::DispatchEvent(GameEvent::ON_CHANGE_GRAPHICS_QUALITY);
}

void GameModel::SetInventoryList(std::vector<std::string> list) {
    if (list.size() == GameData.inventoryList.size()) return;
    GameData.inventoryList = std::move(list);
    SaveGameData();
}

// An unknown name is warned about but still stored, so the progress is kept. Setting true again
// saves and reports again; setting false never reports and leaves the hint alone.
void GameModel::SetRoomTrigger(std::string_view name, bool value) {
    if (bool* stored = GameData.roomTriggers.find(name)) {
        *stored = value;
    } else {
        Log::warning("Room Trigger [" + std::string(name) + "] not exist!");
        GameData.roomTriggers.set(name, value);
    }
    if (!value) {
        SaveGameData();
        return;
    }
    // The hint of a finished step is withdrawn.
    if (auto* hint = GameData.hintBlockList.find(name)) (*hint)[0] = false;
    SaveGameData();
    // Reported last, when the trigger, its hint and the save have all been dealt with.
    if (reportTrigger_) reportTrigger_(std::string(name));
}

// An unknown name reads as false and is not added to the record.
bool GameModel::GetRoomTrigger(std::string_view name) {
    if (const bool* stored = GameData.roomTriggers.find(name)) return *stored;
    Log::warning("Room Trigger [" + std::string(name) + "] not exist!");
    return false;
}

// Of a hint's two flags, the first says it is listed and the second that it is unlocked. Unlocking
// leaves the first alone, and an unknown hint is ignored without a warning.
void GameModel::UnlockHint(std::string_view hintName) {
    auto* hint = GameData.hintBlockList.find(hintName);
    if (!hint) return;
    (*hint)[1] = true;
    SaveGameData();
}

// Whatever the name suggests, a state of true asks for the hint to be listed.
void GameModel::SetHintHidenState(std::string_view name, bool state) {
    auto* hint = GameData.hintBlockList.find(name);
    if (!hint) {
        GameData.hintBlockList.set(name, {true, false});
        return;
    }
    // A finished step cannot bring its hint back: with the trigger already true, a state of true
    // still gives false. The trigger is looked up only when state is true.
    const bool listed = state && !GetRoomTrigger(name);
    if (listed == (*hint)[0]) return;
    (*hint)[0] = listed;
    // Taking a hint off the list stays in memory until something else saves.
    if (listed) SaveGameData();
}

bool GameModel::SaveGameData() {
    // This text is what gets logged when there is no store at all, since save is then never
    // called. On any failure GameData in memory stays as it was.
    std::string error = "no save store";
    if (!store_ || !store_->save(SAVE_KEY, GameData.toJson(), error)) {
        Log::warning("Save game data fail! " + (store_ ? store_->where(SAVE_KEY) + ": " : "") + error);
        return false;
    }
    return true;
}

// Tries the saved record first and its backup second. False means neither could be used, or
// nothing was saved, and GameData is then untouched.
bool GameModel::LoadGameData() {
    if (!store_ || !store_->hasKey(SAVE_KEY)) return false;
    const GameModelData defaults = NewGameData(deviceLanguage_);
    std::string text, error;
    GameModelData::ReadReport report;
    std::optional<GameModelData> record;
    if (!store_->load(SAVE_KEY, text, error)) {
        Log::warning("Load game data fail! " + store_->where(SAVE_KEY) + ": " + error);
    } else if (!(record = GameModelData::fromJson(text, defaults, &report))) {
        // Only a record that was read but could not be parsed is kept aside; one that failed to
        // load is just logged.
        store_->keepAside(SAVE_KEY);
        Log::warning("Load game data fail! " + store_->where(SAVE_KEY) + ": " + report.error + "; it is kept aside");
    }
    if (!record) {
        // The record before the last save, when the store keeps one.
        report = {};
        // The report was emptied above so that the corrections logged below belong to the backup
        // and not to the rejected record.
        if (!store_->loadBackup(SAVE_KEY, text, error) || !(record = GameModelData::fromJson(text, defaults, &report)))
            return false;
        Log::warning("Loaded the backup of the game data instead");
    }
    if (!report.corrections.empty()) {
        std::string what;
        // Joins the corrections with commas and none in front: "a" and "b" become "a, b".
        for (const std::string& c : report.corrections) what += (what.empty() ? "" : ", ") + c;
        Log::warning("Game data corrected while loading: " + what);
    }
    GameData = std::move(*record);
    return true;
}

namespace {

// Clears what belongs to one playthrough. Settings, the best Polybius score and the unlocked flags
// of hints are left, so a hint once unlocked stays so after a restart.
void resetProgress(GameModelData& data) {
    data.currentRoom.clear();
    data.inventoryList.clear();
    data.freeToolPoints = 0;
    // Clearing first drops names that SetRoomTrigger added on the way; the loop then gives each
    // known key an explicit false, so that GetRoomTrigger finds it without a warning.
    data.roomTriggers.clear();
    for (const char* key : RoomLogicKey::All) data.roomTriggers.set(key, false);
    for (auto& [key, flags] : data.hintBlockList)
        if (key != "TutorialHint") flags[0] = false;
}

}  // namespace

// Builds a full record without touching the model, which lets LoadGameData use it as the defaults
// for parsing.
GameModelData GameModel::NewGameData(std::string_view deviceLanguage) {
    GameModelData data;
    data.soundState = true;
    data.musicState = true;
    data.graphicsState = true;
    data.currentLanguage = static_cast<int>(Words::GetSystemLang(deviceLanguage));
    data.polybiusBestScore = 0;
    data.freeToolPoints = 0;
    for (const char* key : HintKeys()) {
        const bool tutorial = std::string_view(key) == "TutorialHint";
        // The tutorial hint starts listed and unlocked, {true, true}; the others start as {false,
        // false}. resetProgress below passes over the tutorial hint, so its flags survive.
        data.hintBlockList.set(key, {tutorial, tutorial});
    }
    resetProgress(data);
    return data;
}

void GameModel::InitByDefault() {
    GameData = NewGameData(deviceLanguage_);
    isFirstStart_ = true;
}

// Keeps the rest of the record, unlike InitByDefault, which replaces it whole. The store holds the
// old progress until the next save.
void GameModel::ResetGameProgress() {
    isFirstStart_ = true;
    resetProgress(GameData);
}

}  // namespace bl
