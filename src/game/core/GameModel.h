// The one owner of everything the game remembers between launches: settings, progress, hint flags.
// Every change of saved progress is written at once by the setter that made it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameModelData.h"
#include "game/core/GameRecordStore.h"
#include "game/core/Singleton.h"

namespace bl {

class GameModel : public Singleton<GameModel> {
public:
    static constexpr const char* SAVE_KEY = "gamemodeldata";

    // Where the record lives; without a store nothing is saved or loaded (every save fails).
    void setStore(std::shared_ptr<GameRecordStore> store) { store_ = std::move(store); }
    // The achievements and leaderboard service; both are optional.
    void setTriggerReporter(std::function<void(const std::string&)> report) { reportTrigger_ = std::move(report); }
    void setScoreReporter(std::function<void(int)> report) { reportScore_ = std::move(report); }
    // The device language used for the defaults ("fr", "uk", …).
    void setDeviceLanguage(std::string code) { deviceLanguage_ = std::move(code); }

    bool IsFirstStart() const { return isFirstStart_; }
    void SetIsFirstStart(bool value);

    int FreeToolPoints() const { return GameData.freeToolPoints; }
    void SetFreeToolPoints(int points);
    bool FreeToolPointsMax() const { return GameData.freeToolPoints > 9; }

    int PolybiusScore() const { return GameData.polybiusBestScore; }
    void SetPolybiusScore(int score);

    int CurrentLanguage() const { return GameData.currentLanguage; }
    void SetCurrentLanguage(int language);

    const std::string& CurrentRoom() const { return GameData.currentRoom; }
    void SetCurrentRoom(std::string room) { GameData.currentRoom = std::move(room); }

    bool SoundState() const { return GameData.soundState; }
    void SetSoundState(bool on);
    bool MusicState() const { return GameData.musicState; }
    void SetMusicState(bool on);
    bool GraphicsState() const { return GameData.graphicsState; }
    void SetGraphicsState(bool high);

    const std::vector<std::string>& InventoryList() const { return GameData.inventoryList; }
    void SetInventoryList(std::vector<std::string> list);

    OrderedMap<std::array<bool, 2>>& HintList() { return GameData.hintBlockList; }

    void SetRoomTrigger(std::string_view name, bool value);
    bool GetRoomTrigger(std::string_view name);
    void UnlockHint(std::string_view hintName);
    void SetHintHidenState(std::string_view name, bool state);

    bool SaveGameData();
    bool LoadGameData();
    void InitByDefault();
    void ResetGameProgress();
    // The record of a new game on a device with that language (what InitByDefault makes).
    static GameModelData NewGameData(std::string_view deviceLanguage);

    // Makes the word tables read the language and the current room of this process's model.
    static void connectWords();

    // The 47 hint keys in catalogue order ("TutorialHint" first).
    static const std::vector<const char*>& HintKeys();

    GameModelData GameData;

private:
    bool isFirstStart_ = true;
    std::shared_ptr<GameRecordStore> store_;
    std::function<void(const std::string&)> reportTrigger_;
    std::function<void(int)> reportScore_;
    std::string deviceLanguage_ = "en";
};

}  // namespace bl
