// What the advertising SDK and its consent component hand the game: requests, errors, rewards.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace bl {

// An ad request: the keywords the ad should match.
struct AdRequest {
    std::set<std::string> keywords;
};

// Why an ad did not load, or why a consent step failed.
struct AdError {
    std::string message;
};
using AdResult = std::optional<AdError>;  // none: it went well

// What a completed rewarded ad pays.
struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

// What the consent information update is told about the user.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

}  // namespace bl
