// Every text the interface puts into a box of fixed size fits that box, measured with the real font, in every
// language: item names and captions on the close-up's name plate, room names on the banner, the dialog's
// buttons and the start screen's call.
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "game/localisation/LanguageList.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

class TextsFit : public InterfaceFixture {
protected:
    Text* label(Node* root, const std::string& name) {
        Node* found = root ? root->findDescendant(name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found ? found->getComponent<Text>() : nullptr;
    }
    // Fills the label with each text and fails on any that runs off its rectangle at its smallest size.
    void expectFits(Text* text, const std::vector<const WordArray*>& words, const std::string& what) {
        ASSERT_NE(text, nullptr) << what;
        int overflowing = 0;
        for (const WordArray* array : words)
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string& shown = (*array)[static_cast<size_t>(language)];
                if (shown.empty()) continue;
                text->setText(shown);
                if (text->fitsItsRectangle()) continue;
                ++overflowing;
                ADD_FAILURE() << what << " in language " << language << " runs off its box at size "
                              << text->drawnFontSize() << ": " << shown;
            }
        EXPECT_EQ(overflowing, 0) << what;
    }
    static std::vector<const WordArray*> allOf(const WordGroup& group) {
        std::vector<const WordArray*> all;
        for (const auto& [key, array] : group) all.push_back(&array);
        return all;
    }
};

TEST_F(TextsFit, EveryItemNameAndRoomCaptionFitsTheCloseUpsNamePlate) {
    Node* closeUp = engine().assets().instantiate("Interface/CloseUp", scene(), canvas);
    ASSERT_NE(closeUp, nullptr);
    closeUp->findChild("Content")->setActive(true);
    frame();
    Text* plate = label(closeUp, "ItemNameText");
    expectFits(plate, allOf(Words::InventoryItems_words), "an item name");
    for (const auto& [room, group] : Words::AllRooms) expectFits(plate, allOf(*group), "a caption of " + room);
}

TEST_F(TextsFit, EveryRoomNameFitsTheBanner) {
    std::vector<const WordArray*> names;
    for (const auto& [room, group] : Words::AllRooms)
        if (auto found = group->find("roomName"); found != group->end()) names.push_back(&found->second);
    EXPECT_EQ(names.size(), Words::AllRooms.size()) << "every room has a name";
    expectFits(label(controlsNode, "RoomNameText"), names, "a room name");
}

TEST_F(TextsFit, TheDialogButtonsAndTheStartCallFitInEveryLanguage) {
    const std::vector<const WordArray*> answers = {&Words::yesWords, &Words::noWords, &Words::okWords};
    for (const char* button : {"ButtonYesText", "ButtonNoText", "ButtonOkText"})
        expectFits(label(menuNode, button), answers, button);
    expectFits(label(startNode, "StartScreenText"), {&Words::tapToWords}, "the start call");
}

}  // namespace
}  // namespace bl
