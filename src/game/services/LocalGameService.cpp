// The local game service: its record of unlocks and scores, and its two screens.
#include "game/services/LocalGameService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/LeaderboardScreen.h"
#include "game/services/ServiceRecord.h"
#include "game/services/ServiceText.h"

namespace bl {
namespace {

// Keeps unlocks and scores in two maps that are filled from the JSON record on first use and
// written back whole after a change. The public methods that read or change the maps call load()
// first, so a caller needs no start-up step. Dates are stored as the text today() makes from the
// platform's local time. The two Show methods go through a screen's singleton and do nothing when
// there is none.
std::string today() { return dateText(Engine::current().platform().localTime()); }

}  // namespace

LocalGameService::LocalGameService(std::string saveFolder)
    : record_(std::make_unique<ServiceRecord>(std::move(saveFolder), RECORD_KEY)) {}

LocalGameService::~LocalGameService() = default;

void LocalGameService::load() {
    if (loaded_) return;
    // Set before the read, so the work is done once even when an early return below leaves both
    // maps empty.
    loaded_ = true;
    const std::string text = record_->load();
    if (text.empty()) return;
    // The last argument turns exceptions off: malformed text gives a discarded value, which then
    // fails the is_object() test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::error(std::string("Service record \"") + RECORD_KEY + "\" is not a record; starting afresh");
        return;
    }
    // An id whose date is not a string is skipped and the others are kept.
    if (const auto it = json.find("achievements"); it != json.end() && it->is_object())
        for (const auto& [id, date] : it->items())
            if (date.is_string()) unlocked_[id] = date.get<std::string>();
    if (const auto it = json.find("leaderboards"); it != json.end() && it->is_object())
        for (const auto& [id, rows] : it->items()) {
            if (!rows.is_array()) continue;
            auto& board = boards_[id];
            // Rows are taken in stored order, with no sort or cut here; scores() relies on
            // SubmitScore() having put them best first before the save.
            for (const auto& row : rows)
                if (row.is_object() && row.contains("score") && row["score"].is_number_integer())
                    board.push_back({row["score"].get<long long>(), row.value("date", "")});
        }
}

void LocalGameService::save() {
    nlohmann::json json;
    // Set up front so that an empty map is still written as {}; without this the key would be
    // absent.
    json["achievements"] = nlohmann::json::object();
    for (const auto& [id, date] : unlocked_) json["achievements"][id] = date;
    json["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, board] : boards_) {
        auto rows = nlohmann::json::array();
        for (const Score& score : board) rows.push_back({{"score", score.score}, {"date", score.date}});
        json["leaderboards"][id] = rows;
    }
    record_->save(json.dump());
}

// Keeps the date of the first unlock: a repeat changes nothing and writes nothing.
void LocalGameService::UnlockAchievement(const std::string& achievementId) {
    load();
    if (unlocked_.count(achievementId)) return;  // already done
    unlocked_[achievementId] = today();
    Log::info("Achievement unlocked: " + achievementId);
    save();
}

void LocalGameService::SubmitScore(const std::string& leaderboardId, long long score) {
    load();
    // Creates an empty board for an id not seen before; the score pushed below is its first row.
    auto& board = boards_[leaderboardId];
    const bool known =
        std::any_of(board.begin(), board.end(), [score](const Score& entry) { return entry.score == score; });
    if (known) return;
    board.push_back({score, today()});
    // With ten rows from 100 down to 10, a new 55 is pushed as the eleventh, sorts into sixth
    // place, and the resize drops the 10. A new 5 would sort last and be dropped itself.
    std::stable_sort(board.begin(), board.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
    if (board.size() > BOARD_SIZE) board.resize(BOARD_SIZE);
    Log::info("Score submitted to " + leaderboardId + ": " + std::to_string(score));
    save();
}

std::optional<std::string> LocalGameService::unlockedOn(const std::string& achievementId) {
    load();
    if (const auto it = unlocked_.find(achievementId); it != unlocked_.end()) return it->second;
    return std::nullopt;
}

// Looks the board up with find() and not [], so asking for an unknown id adds no empty board to
// the next save.
std::vector<LocalGameService::Score> LocalGameService::scores(const std::string& leaderboardId) {
    load();
    if (const auto it = boards_.find(leaderboardId); it != boards_.end()) return it->second;
    return {};
}

void LocalGameService::ShowAchievementsUI() {
    if (AchievementsScreen* screen = AchievementsScreen::Instance()) screen->Show(*this);
}

void LocalGameService::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (LeaderboardScreen* screen = LeaderboardScreen::Instance()) screen->Show(scores(leaderboardId));
}

}  // namespace bl
