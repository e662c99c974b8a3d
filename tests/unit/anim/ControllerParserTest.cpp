// Reading controllers from their JSON form: what a room asset may write, and the mistakes it is told about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestScene.h"
#include "engine/assets/FieldReader.h"

namespace bl::testing {
namespace {

class ControllerParserTest : public AnimatorTest {};

// One document carries both the spelled-out and the left-out form of most fields, so the checks
// cover what the parser fills in as well as what it copies.
TEST_F(ControllerParserTest, ReadsParametersLayersStatesClipsAndTransitions) {
    // Some of the text is out of order or incomplete on purpose. The event at 0.5 is written
    // before the one at 0.25, the default state is listed second, and the second layer has neither
    // a name nor a default state.
    auto controller = controllerFrom(R"({
      "parameters": [{"name": "DoorState", "type": "bool", "default": true},
                     {"name": "Step", "type": "int", "default": 2},
                     {"name": "isHide", "type": "trigger"}],
      "clips": {"Swing": {"curves": [{"path": "Door/Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [1.5, 0, 90, 0]]}],
                          "events": [{"time": 0.5, "method": "PlaySound", "argument": 1003},
                                     {"time": 0.25, "method": "OnAnimationComplete", "argument": "Half"}]}},
      "layers": [{"name": "Doors", "defaultState": "Closed",
                  "states": [{"name": "Open", "clip": "Swing", "speed": 2, "transitions": [{"to": "Closed", "exitTime": 1}]},
                             {"name": "Closed", "clip": "Swing", "reverse": true}],
                  "anyStateTransitions": [{"to": "Open", "conditions": [{"parameter": "Step", "greater": 1}], "toSelf": true}]},
                 {"states": [{"name": "Idle", "clip": {"length": 3, "curves": [{"path": "Lamp", "property": "active", "keys": [[0, false]]}]}, "loop": true}]}]
    })");
    // Stops the test when parsing failed, since the lines below dereference the controller.
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->parameters.size(), 3u);
    // Defaults of different parameter types share one numeric field, so a bool's true reads back
    // as 1.
    EXPECT_EQ(controller->parameters[0].defaultValue, 1);
    EXPECT_EQ(controller->parameters[1].defaultValue, 2);
    EXPECT_EQ(controller->parameters[2].type, ParameterType::Trigger);

    ASSERT_EQ(controller->layers.size(), 2u);
    const AnimatorLayer& doors = controller->layers[0];
    // The default state is kept as an index into the layer's states, not as a name. "Closed" is
    // the second entry, which makes it 1.
    EXPECT_EQ(doors.defaultState, 1);
    EXPECT_EQ(doors.states[0].clip, doors.states[1].clip) << "a named clip is shared by the states that use it";
    // Swing gives no length, so it comes from the last key at 1.5, which lies past the last event
    // at 0.5. The state's speed of 2 does not halve it.
    EXPECT_FLOAT_EQ(doors.states[0].length(), 1.5f);
    EXPECT_FLOAT_EQ(doors.states[0].speed, 2.0f);
    EXPECT_TRUE(doors.states[1].reverse);
    ASSERT_EQ(doors.states[0].clip->events.size(), 2u);
    EXPECT_EQ(doors.states[0].clip->events[0].method, "OnAnimationComplete") << "events are kept in time order";
    // Sorting moved the 0.5 event to index 1. A whole number in the JSON must be held as an int,
    // because std::get throws when the variant holds another type.
    EXPECT_EQ(std::get<int>(doors.states[0].clip->events[1].argument), 1003);
    EXPECT_EQ(doors.states[0].transitions[0].exitTime, 1.0f);
    EXPECT_EQ(doors.anyStateTransitions[0].conditions[0].mode, ConditionMode::Greater);
    EXPECT_TRUE(doors.anyStateTransitions[0].toSelf);

    const AnimatorLayer& second = controller->layers[1];
    // A layer without a name is called after its index, counted from 0.
    EXPECT_EQ(second.name, "Layer1");
    EXPECT_TRUE(second.states[0].loop);
    EXPECT_FLOAT_EQ(second.states[0].length(), 3.0f) << "an explicit length holds past the last key";
    // Both Doors states use Swing, and its one curve counts once. With the Lamp curve of the
    // second layer that makes 2, where counting per state would give 3.
    EXPECT_EQ(controller->curveSlots, 2);
}

// One row of the table below. The first text labels a failure in the test output, the second is
// the whole controller document, and the third is a fragment that must occur somewhere in the
// error.
struct BadController {
    const char* what;
    const char* json;
    const char* message;
};

// Each document holds one mistake in an otherwise valid controller, apart from the last, which is
// cut off in mid-array. That way the reported message can only come from the rule the row is
// about.
TEST_F(ControllerParserTest, ReportsWhereAndWhatIsWrong) {
    // Fragments may leave out the start or end of a message. The first row pins the whole path to
    // the mistake, with index and name for each level, while the unknown property row stops after
    // "active, " and so does not depend on which types are registered. The key size rows show that
    // the expected count follows the property: position.y takes 1 value and is given 3, Tint.color
    // takes 4 and is given 3.
    const std::vector<BadController> cases = {
        {"a transition to a missing state",
         R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         R"(layers[0] "Base" / states[0] "A" / transitions[0]: transition to missing state "B")"},
        {"an unknown parameter in a condition",
         R"({"layers": [{"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Lit"}]}]}]})",
         R"(anyStateTransitions[0] / conditions[0]: unknown parameter "Lit")"},
        {"a curve with no keys",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "position", "keys": []}]}}]}]})",
         R"(curves[0] "Lamp:position": a curve needs at least one key)"},
        {"a curve on the animator's own transform",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "position", "keys": [[0, 1, 2, 3]]}]}}]}]})",
         "the animator's own transform is not animated"},
        {"an unknown property",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "Tint.colour", "keys": [[0, 1]]}]}}]}]})",
         R"(unknown property "Tint.colour" (position, rotation, scale, active, )"},
        {"an unknown easing",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "position", "ease": "Bouncy", "keys": [[0, 1, 2, 3]]}]}}]}]})",
         R"(unknown easing "Bouncy")"},
        {"a one-axis curve keyed with three values",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "position.y", "keys": [[0, 1, 2, 3]]}]}}]}]})",
         "a key is [time, 1 value]"},
        {"a key of the wrong size",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "Tint.color", "keys": [[0, 1, 1, 1]]}]}}]}]})",
         "keys[0]: a key is [time, 4 values]"},
        {"keys out of time order",
         R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"path": "Lamp", "property": "active", "keys": [[1, true], [0.5, false]]}]}}]}]})",
         "keys[1]: keys must be in time order"},
        {"a length shorter than the keys",
         R"({"layers": [{"states": [{"name": "A", "clip": {"length": 0.5, "curves": [{"path": "Lamp", "property": "active", "keys": [[1, true]]}]}}]}]})",
         "is shorter than its last key or event"},
        {"a misspelt field",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "exittime": 1}]}]}]})",
         R"(unknown field "exittime")"},
        {"a bool compared as an int",
         R"({"parameters": [{"name": "Lit", "type": "bool"}], "layers": [{"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Lit", "greater": 0}]}]}]})",
         R"(a bool condition is {"parameter": …, "equals": true or false})"},
        {"a trigger with a comparison",
         R"({"parameters": [{"name": "Go", "type": "trigger"}], "layers": [{"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Go", "equals": true}]}]}]})",
         "a trigger condition takes no comparison"},
        {"a transition that would always fire",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "a transition needs conditions or an exitTime"},
        {"a missing default state", R"({"layers": [{"defaultState": "Closed", "states": [{"name": "A"}]}]})",
         R"(default state "Closed" is not a state)"},
        {"a missing named clip", R"({"layers": [{"states": [{"name": "A", "clip": "Swing"}]}]})",
         R"(no clip named "Swing")"},
        {"a second state of one name", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "a second state of that name in the layer"},
        {"a negative speed", R"({"layers": [{"states": [{"name": "A", "speed": -1}]}]})",
         R"(field "speed" must not be negative)"},
        {"an unknown parameter type",
         R"({"parameters": [{"name": "N", "type": "float"}], "layers": [{"states": [{"name": "A"}]}]})",
         R"(type must be "bool", "int" or "trigger", not "float")"},
        {"no layers", R"({"parameters": []})", "a controller needs at least one layer"},
        {"not JSON at all", R"({"layers": [)", "the controller is not valid JSON"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that each row starts with an empty error and cannot pass on
        // the message of the row before.
        std::string error;
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the label
        // says which row it was.
        EXPECT_FALSE(parseAnimatorController(c.json, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << "\n  got: " << error;
    }
}

// A field reader over one raw controller field, as the asset loader hands it to the animator.
class RawControllerReader : public FieldReader {
public:
    // An empty text makes has() answer false, as if the asset had no controller field.
    explicit RawControllerReader(std::string json) : json_(std::move(json)) {}
    // The messages passed to fail(), in order. Recording them does not interrupt the reading, so
    // the test inspects the list once readFields has returned.
    std::vector<std::string> failures;

    bool has(std::string_view name) const override { return name == "controller" && !json_.empty(); }
    // Asking for another field yields an empty string and is not recorded as a failure.
    void readRaw(std::string_view name, std::string& jsonText) override {
        jsonText = name == "controller" ? json_ : std::string();
    }
    // The view is copied into a string, so the message stays valid after the caller's text is
    // gone.
    void fail(std::string_view message) override { failures.emplace_back(message); }
    // The typed reads leave their target untouched, so a field read through them keeps the value
    // it had before.
    void read(std::string_view, bool&) override {}
    void read(std::string_view, int&) override {}
    void read(std::string_view, float&) override {}
    void read(std::string_view, std::string&) override {}
    void read(std::string_view, glm::vec2&) override {}
    void read(std::string_view, glm::vec3&) override {}
    void read(std::string_view, glm::vec4&) override {}
    void read(std::string_view, std::vector<int>&) override {}
    void read(std::string_view, std::vector<float>&) override {}
    void read(std::string_view, std::vector<std::string>&) override {}
    void read(std::string_view, Binding&) override {}
    void read(std::string_view, std::vector<Binding>&) override {}
    // The callbacks are dropped without being called, so no node is ever handed over through this
    // reader.
    void readReference(std::string_view, std::function<void(Node*)>) override {}
    void readReferenceList(std::string_view, std::function<void(std::vector<Node*>)>) override {}

private:
    std::string json_;
};

// The same reader class serves a good and a bad controller. The animators here stand alone, with
// no node, scene or frame behind them.
TEST_F(ControllerParserTest, AnAssetAnimatorReadsItsControllerInlineAndFailsTheAssetOnAMistake) {
    Animator good;
    RawControllerReader goodReader(R"({"layers": [{"states": [{"name": "Closed"}, {"name": "Open"}]}]})");
    good.readFields(goodReader);
    EXPECT_TRUE(goodReader.failures.empty());
    EXPECT_TRUE(good.HasState("Open"));
    // No default state is written, so the first one is current, and it is so directly after
    // reading.
    EXPECT_EQ(good.currentStateName(), "Closed");

    Animator bad;
    RawControllerReader badReader(
        R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})");
    bad.readFields(badReader);
    // The size must be settled first, because the next line indexes the list.
    ASSERT_EQ(badReader.failures.size(), 1u);
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means the message begins with this text: the field name, then the parser's own
    // path to the mistake.
    EXPECT_EQ(badReader.failures[0].rfind("controller: layers[0]", 0), 0u) << badReader.failures[0];
    // A mistake leaves the animator without a controller instead of with a partly read one.
    EXPECT_FALSE(bad.controller());
}

}  // namespace
}  // namespace bl::testing
