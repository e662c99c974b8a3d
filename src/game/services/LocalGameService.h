// The stand-in game service: unlocked achievements and submitted scores are kept in the save folder in a
// record of their own, and its screens (AchievementsScreen, LeaderboardScreen) show them over the game.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/GameService.h"

namespace bl {

class ServiceRecord;

class LocalGameService : public GameService {
public:
    static constexpr const char* RECORD_KEY = "gameservice";
    // A leaderboard keeps this many of the best scores.
    static constexpr size_t BOARD_SIZE = 10;

    struct Score {
        long long score = 0;
        std::string date;
    };

    explicit LocalGameService(std::string saveFolder);
    ~LocalGameService() override;

    void UnlockAchievement(const std::string& achievementId) override;
    void SubmitScore(const std::string& leaderboardId, long long score) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // When the achievement was unlocked, or none while it is locked.
    std::optional<std::string> unlockedOn(const std::string& achievementId);
    // Best first; equal scores keep the earlier date.
    std::vector<Score> scores(const std::string& leaderboardId);

private:
    void load();
    void save();

    std::unique_ptr<ServiceRecord> record_;
    bool loaded_ = false;
    std::map<std::string, std::string> unlocked_;  // achievement id → date
    std::map<std::string, std::vector<Score>> boards_;
};

}  // namespace bl
