// How the stand-in advertisement and consent services answer without a player: a play script sets these
// with `ad …` and `consent …`; in the game they stay at "wait for the player".
#pragma once

namespace bl {

struct StandInAnswers {
    enum class Ad {
        Player,  // the card waits for the player's taps
        Reward,  // the card plays to its end and closes itself
        Close,   // the card is closed as soon as it can be, a rewarded one without reward
        Fail,    // loads fail, and an ad already loaded can no longer be shown
    };
    enum class Consent {
        Ask,  // the form stays on screen to be tapped
        Agree,
        Decline,
    };

    static Ad& ad() {
        static Ad answer = Ad::Player;
        return answer;
    }
    static Consent& consent() {
        static Consent answer = Consent::Ask;
        return answer;
    }
};

}  // namespace bl
