// Every hint of the catalogue has its page, and every text of the hint pages is shown on exactly one page:
// each label of a page names a hint text or an item, so no page shows an empty line in any language.
#include "HintTestSupport.h"

#include <map>
#include <set>

#include "engine/ui/Text.h"
#include "game/localisation/Words.h"

namespace bl::testing {
namespace {

using HintPagesContentTest = HintFixture;

// The labelled direct children of a page, by name.
std::vector<std::string> labelsOf(const Node& page) {
    std::vector<std::string> names;
    for (size_t i = 0; i < page.childCount(); ++i)
        if (page.child(i)->getComponent<Text>()) names.push_back(page.child(i)->name());
    return names;
}

bool hasAllLanguages(const WordGroup& group, const std::string& key) {
    const auto it = group.find(key);
    if (it == group.end()) return false;
    for (const std::string& text : it->second)
        if (text.empty()) return false;
    return true;
}

TEST_F(HintPagesContentTest, EveryHintHasAPageWithItsHeaderAndKnownLabels) {
    for (const char* key : GameModel::HintKeys()) {
        std::shared_ptr<const Node> page = runner->engine().assets().load(std::string("Hints/") + key);
        ASSERT_NE(page, nullptr) << key;
        const auto labels = labelsOf(*page);
        ASSERT_FALSE(labels.empty()) << key;
        EXPECT_EQ(labels.front(), "HintHeader") << key;
        EXPECT_TRUE(hasAllLanguages(Words::HintShortWords, key)) << key;
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_TRUE(hasAllLanguages(Words::HintFullWords, labels[i]) ||
                        hasAllLanguages(Words::InventoryItems_words, labels[i]))
                << key << ": label " << labels[i] << " names neither a hint text nor an item";
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(HintPagesContentTest, EveryHintTextIsOnExactlyOnePage) {
    std::map<std::string, std::vector<std::string>> pagesOf;
    for (const char* key : GameModel::HintKeys())
        if (auto page = runner->engine().assets().load(std::string("Hints/") + key))
            for (const std::string& label : labelsOf(*page))
                if (Words::HintFullWords.count(label)) pagesOf[label].push_back(key);
    for (const auto& [text, words] : Words::HintFullWords) EXPECT_EQ(pagesOf[text].size(), 1u) << text;
    EXPECT_EQ(pagesOf["BasementValveHintText1"], std::vector<std::string>{"BasementIsUVLampInsert"});
    EXPECT_EQ(pagesOf["PorchLiftIsFixedText1"], std::vector<std::string>{"PorchLiftIsFixed"});
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(pagesOf["TutorialHintText" + std::to_string(n)], std::vector<std::string>{"TutorialHint"});
}

}  // namespace
}  // namespace bl::testing
