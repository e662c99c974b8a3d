// The platform's achievements and leaderboard service: requests go out without waiting for an answer.
#pragma once

#include <string>

namespace bl {

class GameService {
public:
    virtual ~GameService() = default;

    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    virtual void SubmitScore(const std::string& leaderboardId, long long score) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace bl
