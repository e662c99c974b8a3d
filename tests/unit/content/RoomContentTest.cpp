// Every name a room looks up is checked against what its asset and its word tables hold, so a misspelt
// key fails here instead of leaving a player with a tap that does nothing:
// - the room script's tables: every tap key is part of some object's name, every visibility name is an
//   object, every completion key matches an end its clips report, and every end a clip reports is handled;
// - the room's names list (tests/fixtures/content/<Room>.json, the names as the room's design writes them):
//   items and places with their tags and a collider to tap, other objects, animator states and parameters,
//   the ends the clips report, and the room texts in all seven languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Node.h"
#include "game/GameModules.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/rooms/NameKeys.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomTableNames.h"
#include "game/rooms/TableRoom.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// Both paths start from the tests folder fixed at build time, so the tests run from any working
// directory.
const std::string ASSETS = std::string(BL_TESTS_DIR) + "/../assets";
const std::string NAMES = std::string(BL_TESTS_DIR) + "/fixtures/content";

// A room asset as the loader builds it, with what the checks ask of it.
class RoomAsset {
public:
    explicit RoomAsset(const std::string& roomName) : store_(ASSETS) {
        // The component types are registered before the load because an asset names its components
        // by type. Every RoomAsset does this again, so registering has to stay repeatable.
        registerGameComponents();
        root_ = store_.load(std::string(ResourcesModel::ROOMS_FOLDER) + "/" + roomName);
        // After a failed load the node list stays empty and the controller null, so the queries
        // below answer null, false or an empty set instead of crashing.
        if (!root_) return;
        // The walk hands out non-const nodes, hence the cast, but the callback only stores their
        // addresses as const pointers; the loaded tree is not changed.
        const_cast<Node&>(*root_).forEachInTree([this](Node& node) { nodes_.push_back(&node); });
        if (const Animator* animator = root_->getComponent<Animator>()) controller_ = animator->controller().get();
    }

    bool loaded() const { return root_ != nullptr; }
    const Node* find(std::string_view name) const {
        // The whole name must match, and if several nodes share it the first one in tree order is
        // returned.
        for (const Node* node : nodes_)
            if (node->name() == name) return node;
        return nullptr;
    }
    bool anyNameHas(std::string_view key) const {
        // Looser than find: the key only has to match by nameHasKey, the same test that is used
        // for the completion keys.
        return std::any_of(nodes_.begin(), nodes_.end(), [&](const Node* n) { return nameHasKey(n->name(), key); });
    }
    const AnimatorController* controller() const { return controller_; }

    // The names the clips report through OnAnimationComplete.
    std::set<std::string> reportedEnds() const {
        // A set, because several clips may report the same end. States without a clip are passed
        // over, and so are events whose argument is not text.
        std::set<std::string> ends;
        if (!controller_) return ends;
        for (const AnimatorLayer& layer : controller_->layers)
            for (const AnimatorState& state : layer.states)
                if (state.clip)
                    for (const AnimationEvent& event : state.clip->events)
                        if (event.method == "OnAnimationComplete")
                            if (const auto* name = std::get_if<std::string>(&event.argument)) ends.insert(*name);
        return ends;
    }
    bool hasState(std::string_view name) const {
        if (!controller_) return false;
        // A state counts if any layer has it; findState gives a negative index when the layer does
        // not.
        for (const AnimatorLayer& layer : controller_->layers)
            if (layer.findState(name) >= 0) return true;
        return false;
    }
    bool hasParameter(std::string_view name, ParameterType type) const {
        if (!controller_) return false;
        const int found = controller_->findParameter(name);
        // The type has to match as well, so a parameter with the right name but declared as a Bool
        // fails when a Trigger is listed. The index is checked before it is used, as it is
        // negative for an unknown name.
        return found >= 0 && controller_->parameters[static_cast<size_t>(found)].type == type;
    }

private:
    // The raw pointers below are borrowed from the tree that root_ keeps alive, so they must not
    // be used after the RoomAsset is gone.
    AssetStore store_;
    std::shared_ptr<const Node> root_;
    std::vector<const Node*> nodes_;
    // Null when the load failed, or when the root node itself has no Animator; one further down
    // the tree is not looked for.
    const AnimatorController* controller_ = nullptr;
};

// Room scripts with tables, by the room they belong to.
std::vector<std::pair<std::string, RoomTableNames>> tableRooms() {
    // Registration comes first, before the list of room tables is read.
    registerGameComponents();
    std::vector<std::pair<std::string, RoomTableNames>> rooms;
    for (const auto& [typeName, names] : registeredRoomTables())
        rooms.emplace_back(TableRoomBase::roomNameOf(typeName), names());
    return rooms;
}

std::vector<std::string> namesListed() {
    std::vector<std::string> rooms;
    for (const auto& entry : fs::directory_iterator(NAMES))
        if (entry.path().extension() == ".json") rooms.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order, so sorting keeps the order of the failures the same
    // from run to run.
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

TEST(RoomContent, EveryRoomScriptHasItsAssetAndANamesList) {
    for (const auto& [room, names] : tableRooms()) {
        // EXPECT rather than ASSERT, so one run reports every room that lacks an asset or a list.
        EXPECT_TRUE(RoomAsset(room).loaded()) << room;
        EXPECT_TRUE(fs::exists(NAMES + "/" + room + ".json")) << room << " has no names list in " << NAMES;
    }
}

TEST(RoomContent, EveryNameARoomScriptLooksUpIsInItsAsset) {
    LogCapture quiet;
    for (const auto& [room, names] : tableRooms()) {
        const RoomAsset asset(room);
        if (!asset.loaded()) continue;  // reported above
        for (const std::string& key : names.tapKeys) EXPECT_TRUE(asset.anyNameHas(key)) << room << ": tap key " << key;
        for (const std::string& name : names.visibilityNames)
            EXPECT_NE(asset.find(name), nullptr) << room << ": visibility name " << name;

        // Completion keys are checked in both directions. The first loop finds keys that no clip's
        // end matches, the second finds ends that no key picks up. In both, the reported end is
        // the name and the table's entry is the key, so the arguments of nameHasKey keep their
        // order.
        const std::set<std::string> ends = asset.reportedEnds();
        for (const std::string& key : names.completionKeys)
            EXPECT_TRUE(
                std::any_of(ends.begin(), ends.end(), [&](const std::string& end) { return nameHasKey(end, key); }))
                << room << ": completion key " << key << " matches no end a clip reports";
        for (const std::string& end : ends)
            EXPECT_TRUE(std::any_of(names.completionKeys.begin(), names.completionKeys.end(),
                                    [&](const std::string& key) { return nameHasKey(end, key); }))
                << room << ": the end \"" << end << "\" a clip reports is handled by no completion row";
    }
}

std::vector<std::string> listOf(const nlohmann::json& names, const char* field) {
    std::vector<std::string> list;
    // A list may leave out a field it has no names for; that gives an empty list and nothing to
    // check. An entry that is not text throws and so fails the test.
    if (names.contains(field))
        for (const auto& name : names.at(field)) list.push_back(name.get<std::string>());
    return list;
}

TEST(RoomContent, EveryListedNameIsInTheRoomWithItsTagAndCollider) {
    LogCapture quiet;
    for (const std::string& room : namesListed()) {
        // Adds the room to every failure below, which is why those messages do not name it
        // themselves.
        SCOPED_TRACE(room);
        const nlohmann::json names =
            nlohmann::json::parse(std::ifstream(NAMES + "/" + room + ".json"), nullptr, true, true);
        const RoomAsset asset(room);
        // Stops the whole test at the first room that does not load, whereas the script check
        // above goes on to the next room.
        ASSERT_TRUE(asset.loaded());

        const std::pair<const char*, const char*> tagged[] = {{"items", ResourcesModel::TAG_ITEM},
                                                              {"places", ResourcesModel::TAG_PLACE}};
        for (const auto& [field, tag] : tagged)
            for (const std::string& name : listOf(names, field)) {
                const Node* object = asset.find(name);
                // A missing object is reported once and skipped, since its tag and collider cannot
                // be read through a null pointer.
                if (!object) {
                    ADD_FAILURE() << name << " is missing";
                    continue;
                }
                EXPECT_EQ(object->tag(), tag) << name;
                EXPECT_NE(object->getComponent<BoxCollider>(), nullptr) << name << " has no collider to tap";
            }
        for (const std::string& name : listOf(names, "objects")) EXPECT_NE(asset.find(name), nullptr) << name;
        for (const std::string& state : listOf(names, "states"))
            EXPECT_TRUE(asset.hasState(state)) << "state " << state;
        const std::pair<const char*, ParameterType> parameters[] = {
            {"bools", ParameterType::Bool}, {"ints", ParameterType::Int}, {"triggers", ParameterType::Trigger}};
        for (const auto& [field, type] : parameters)
            for (const std::string& name : listOf(names, field))
                EXPECT_TRUE(asset.hasParameter(name, type)) << field << " parameter " << name;
        const std::set<std::string> ends = asset.reportedEnds();
        // Listed ends must match exactly, unlike the script's completion keys, which go through
        // nameHasKey.
        for (const std::string& end : listOf(names, "completions"))
            EXPECT_TRUE(ends.count(end)) << "reported end " << end;

        const auto group = Words::AllRooms.find(room);
        for (const std::string& key : listOf(names, "texts")) {
            // The default-made iterator only gives the expression a value when the room has no
            // word group. The condition below tests for that first and stops there, so the
            // placeholder is never compared with a real group's end.
            const auto words = group != Words::AllRooms.end() && group->second ? group->second->find(key)
                                                                               : WordGroup::const_iterator();
            if (group == Words::AllRooms.end() || !group->second || words == group->second->end()) {
                ADD_FAILURE() << "room text " << key << " is missing";
                continue;
            }
            // One entry per language; an empty one would leave players of that language without
            // the text. The failure gives the language's index, counted from zero.
            for (size_t language = 0; language < words->second.size(); ++language)
                EXPECT_FALSE(words->second[language].empty()) << "room text " << key << " in language " << language;
        }
    }
}

}  // namespace
}  // namespace bl
