// The local game service's leaderboard screen: the best arcade scores with their dates, best first.
#pragma once

#include <string_view>
#include <vector>

#include "game/services/LocalGameService.h"
#include "game/services/ServiceScreen.h"

namespace bl {

class LeaderboardScreen : public Cloneable<LeaderboardScreen, ServiceScreen<LeaderboardScreen>> {
public:
    std::string_view typeName() const override { return "LeaderboardScreen"; }
    // The screen's parts (ServiceScreenParts) and "EmptyText", the label shown while there is no score.
    // A row has the labels "RankText", "ScoreText" and "DateText".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void Show(const std::vector<LocalGameService::Score>& scores);

    Handle<Text> EmptyText;
};

}  // namespace bl
