// The stand-in advertisement cards read cleanly on every screen shape: no piece of the poster's art lies on
// its texts, every text stays on the poster, and the countdown sits beside its close button, not under it.
#include <sstream>
#include <vector>

#include "InterfaceFixture.h"

namespace bl {
namespace {

// Lays out the two advertisement cards at three screen sizes and compares the world boxes of their
// pieces. collect sorts the nodes below a poster into texts and art, and problems turns each clash
// it finds into a phrase. The test expects an empty string, so a failure names the pieces
// involved. A node with both a Text and an Image counts as text, and children are searched
// whatever their parent holds.
void collect(Node& node, std::vector<Node*>& texts, std::vector<Node*>& art) {
    if (node.getComponent<Text>())
        texts.push_back(&node);
    else if (node.getComponent<Image>())
        art.push_back(&node);
    for (size_t i = 0; i < node.childCount(); ++i) collect(*node.child(i), texts, art);
}

class AdCardsLayout : public InterfaceFixture {
protected:
    AdCardsLayout() { cards = engine().assets().instantiate("Interface/AdCards", scene(), canvas); }

    // What is wrong with the card now, or "".
    std::string problems(const char* cardName, const char* countdown, const char* closeButton) {
        Node* card = cards->findDescendant(cardName);
        Node* poster = card ? card->findDescendant("Poster") : nullptr;
        if (!poster) return "no poster";
        std::vector<Node*> texts, art;
        // Starts at the children, because the poster's own image would count as art lying on every
        // text.
        for (size_t i = 0; i < poster->childCount(); ++i) collect(*poster->child(i), texts, art);
        const WorldBox sheet = worldBoxOf(*poster);
        std::ostringstream wrong;
        for (Node* text : texts) {
            if (!sheet.holds(worldBoxOf(*text))) wrong << text->name() << " leaves the poster; ";
            // Pieces named Stripe are exempt and may lie behind a text.
            for (Node* piece : art)
                if (piece->name() != "Stripe" && worldBoxOf(*piece).overlaps(worldBoxOf(*text)))
                    wrong << piece->name() << " lies on " << text->name() << "; ";
        }
        const WorldBox count = worldBoxOf(*card->findDescendant(countdown));
        const WorldBox button = worldBoxOf(*card->findDescendant(closeButton));
        if (count.overlaps(button)) wrong << countdown << " is under " << closeButton << "; ";
        // The countdown and the button must not be among the collected texts, as each would then
        // be reported as covering itself.
        for (Node* text : texts)
            if (count.overlaps(worldBoxOf(*text)) || button.overlaps(worldBoxOf(*text)))
                wrong << "the corner covers " << text->name() << "; ";
        return wrong.str();
    }

    Node* cards = nullptr;
};

TEST_F(AdCardsLayout, ArtCountdownAndCloseButtonLeaveTheTextsReadableOnEveryScreen) {
    ASSERT_NE(cards, nullptr);
    for (const char* card : {"InterstitialCard", "RewardedCard"}) cards->findDescendant(card)->setActive(true);
    // Width to height is about 2.22, 1.78 and 1.33, from a long phone to a tablet.
    for (const glm::ivec2 screen : {glm::ivec2(2400, 1080), glm::ivec2(1334, 750), glm::ivec2(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        runner.platform().setScreenSize(screen);
        // The boxes are measured after two frames, so the layout can follow the new size.
        frame(2);
        EXPECT_EQ(problems("InterstitialCard", "InterstitialCountdownText", "InterstitialCloseButton"), "");
        EXPECT_EQ(problems("RewardedCard", "RewardedCountdownText", "RewardedCloseButton"), "");
    }
}

}  // namespace
}  // namespace bl
