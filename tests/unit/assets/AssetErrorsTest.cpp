// A broken asset is reported once, with where it is broken, and counts as missing; the game goes on.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"

namespace bl::test {
namespace {

// Feeds malformed JSON to the asset store and checks the exact log text that comes back. A table
// of broken assets drives one parameterised test, which asks for the same asset twice and expects
// a single error line and an untouched scene. The tests after it cover an absent asset, a broken
// one beside a good one, and a misspelt field. The last group covers range limits and a cap on how
// many objects nested prefabs may build. Each test gets its own log, store and scene from
// AssetTest, so nothing logged in one test shows up in another.
struct BrokenAsset {
    const char* problem;
    std::string json;
    std::string expected;  // the message after "Asset "Rooms/Broken" is malformed: "
};

// nested(3) gives "[[[]]]". The table uses nested(200) to go well past the 128 levels quoted in
// the expected message. The depth must not be negative, because it is converted to an unsigned
// character count.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const std::vector<BrokenAsset> kBrokenAssets = {
    {"a JSON syntax error", "{\n  \"name\": \"Room\",\n  \"children\": [}\n}",
     "line 3, column 16: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
    {"a number too large", R"({"position": [1e999, 0, 0]})", "syntax error: number overflow parsing '1e999'"},
    {"nesting too deep", R"({"components": [{"type": "TestLamp", "curve": )" + nested(200) + "}]}",
     "nesting deeper than 128 levels"},
    {"an asset that is not an object", "[1, 2]", "the asset must be a JSON object, found an array"},
    {"an unknown object key", R"({"name": "Room", "children": [{"name": "Door", "postion": [0, 0, 0]}]})",
     R"(object "Room/Door": unknown key "postion")"},
    {"a child that is not an object", R"({"name": "Room", "children": [{"name": "Door", "children": [3]}]})",
     R"(object "Room/Door/children[0]" must be a JSON object, found a number)"},
    {"a placement of the wrong type", R"({"name": "Room", "children": [{"name": "Door", "rotation": "left"}]})",
     R"(object "Room/Door": "rotation" must be [x, y, z] in degrees, found a string)"},
    {"a layer out of range", R"({"name": "Room", "layer": 32})",
     R"(object "Room": "layer" must be a whole number from 0 to 31, found a number)"},
    {"an unknown component type",
     R"({"name": "Room", "children": [{"name": "Door", "components": [{"type": "Spiner"}]}]})",
     R"(object "Room/Door": unknown component type "Spiner")"},
    {"a component record without a type", R"({"name": "Room", "components": [{"lit": true}]})",
     R"(object "Room", components[0]: "type" must be a string naming a component type)"},
    {"a field of the wrong type", R"({"name": "Room", "components": [{"type": "TestLamp", "level": "high"}]})",
     R"(object "Room", component "TestLamp", field "level": expected a whole number, found a string)"},
    {"a fraction where a whole number belongs",
     R"({"name": "Room", "components": [{"type": "TestLamp", "level": 2.5}]})",
     R"(object "Room", component "TestLamp", field "level": expected a whole number, found a number)"},
    {"a bad colour", R"({"name": "Room", "components": [{"type": "TestLamp", "colour": "#12345"}]})",
     R"(object "Room", component "TestLamp", field "colour": expected a colour: [r, g, b], [r, g, b, a] or "#rrggbb"/"#rrggbbaa")"},
    {"a list item of the wrong type", R"({"name": "Room", "components": [{"type": "TestLamp", "codes": [1, "2"]}]})",
     R"(object "Room", component "TestLamp", field "codes": item 1: expected whole numbers, found a string)"},
    {"a value the component refuses", R"({"name": "Room", "components": [{"type": "TestLamp", "mode": "Flicker"}]})",
     R"(object "Room", component "TestLamp": field "mode": unknown value "Flicker" (expected one of: Steady, Blink))"},
    {"a reference to a missing object",
     R"({"name": "Room", "children": [{"name": "Door", "components": [{"type": "TestWiring", "target": "Door/Handel"}]}]})",
     R"(object "Room/Door", component "TestWiring", field "target": no object at "Door/Handel")"},
    {"a missing object in a reference list",
     R"({"name": "Room", "children": [{"name": "A"}], "components": [{"type": "TestWiring", "lamps": ["A", "B"]}]})",
     R"(object "Room", component "TestWiring", field "lamps": no object at "B")"},
    {"an empty reference path", R"({"name": "Room", "components": [{"type": "TestWiring", "target": ""}]})",
     R"(object "Room", component "TestWiring", field "target": no object at "" (use "." for the asset's root, null for none))"},
    {"a reference to an object without the component",
     R"({"name": "Room", "children": [{"name": "Door"}], "components": [{"type": "TestWiring", "lamp": "Door"}]})",
     R"(object "Room", component "TestWiring": field lamp: the object has no component of the needed type)"},
    {"a binding to a method nobody registered",
     R"({"name": "Room", "components": [{"type": "TestWiring", "onSolved": {"target": ".", "component": "TestLamp", "method": "Explode"}}]})",
     R"(object "Room", component "TestWiring", field "onSolved": TestLamp has no bindable method "Explode")"},
    {"a binding to a missing object",
     R"({"name": "Room", "components": [{"type": "TestWiring", "onTap": [{"target": "Nope", "component": "TestLamp", "method": "Switch"}]}]})",
     R"(object "Room", component "TestWiring", field "onTap": no object at "Nope")"},
    {"a component whose reading throws", R"({"name": "Room", "components": [{"type": "TestGrumpy"}]})",
     R"(object "Room", component "TestGrumpy": reading its fields failed: grumpy)"},
};

// AssetTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AssetErrorsTest : public AssetTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(AssetErrorsTest, IsReportedOnceWithWhereItIsBrokenAndLoadsAsNone) {
    addAsset("Rooms/Broken", GetParam().json);
    EXPECT_EQ(store.load("Rooms/Broken"), nullptr);
    // The second request for the same broken path must fail too, but without logging again. The
    // line count below depends on that.
    EXPECT_EQ(store.instantiate("Rooms/Broken", scene), nullptr);
    // An ASSERT, because the next lines index the first entry and must not run on an empty log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Asset \"Rooms/Broken\" is malformed: " + GetParam().expected);
    // A failed instantiate must leave no half-built objects behind in the scene.
    EXPECT_EQ(scene.root().childCount(), 0u);
}

// The generator must return only letters, digits and underscores and a different name for each
// entry, as GoogleTest requires of parameterised test names.
INSTANTIATE_TEST_SUITE_P(EveryKindOfBreakage, AssetErrorsTest, ::testing::ValuesIn(kBrokenAssets),
                         [](const auto& info) { return testName(info.param.problem); });

using MissingAssetTest = AssetTest;

// An absent asset is a Warning, while a malformed one is an Error. As with broken assets, asking
// twice gives one line. The location in the text is the source's own description of the file, with
// the .json ending that callers leave out.
TEST_F(MissingAssetTest, IsNoneWithOneLogLine) {
    EXPECT_EQ(store.load("Items/Nothing"), nullptr);
    EXPECT_EQ(store.instantiate("Items/Nothing", scene), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Asset \"Items/Nothing\" not found: memory:Items/Nothing.json");
}

// The bad asset is loaded first, so the good one has to succeed after a failure in the same store.
// The bad one differs only in giving the number 1 where a boolean belongs, which is not converted.
TEST_F(MissingAssetTest, ABrokenAssetAmongGoodOnesLeavesTheOthersWhole) {
    addAsset("Items/Good", R"({"components": [{"type": "TestLamp", "lit": true}]})");
    addAsset("Items/Bad", R"({"components": [{"type": "TestLamp", "lit": 1}]})");
    EXPECT_EQ(store.load("Items/Bad"), nullptr);
    auto good = store.load("Items/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->getComponent<Lamp>()->lit);
    EXPECT_EQ(errorLines(), 1);
}

// Without this error the misspelt "lti" would leave lit at its default, and the mistake would show
// only as a lamp that stays dark.
TEST_F(MissingAssetTest, AFieldNoComponentReadsIsAnErrorLikeAnUnknownObjectKey) {
    addAsset("Items/Typo", R"({"name": "Key", "components": [{"type": "TestLamp", "lti": true}]})");
    EXPECT_EQ(store.load("Items/Typo"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              R"(Asset "Items/Typo" is malformed: object "Key", component "TestLamp": unknown field "lti")");
}

}  // namespace
}  // namespace bl::test

namespace bl::test {
namespace {

// Assets that would cost the game all its memory or a float-to-int overflow are refused at load, named.
class AssetLimitsTest : public AssetTest {
protected:
    // AssetTest's constructor has already registered the test components. This adds the engine's
    // own, which the ParticleSystem cases need.
    AssetLimitsTest() { registerEngineComponents(); }
    // Returns the first Error line and passes over other levels. With no error it returns an empty
    // string, in which the searches below find nothing, so the expectation fails instead of
    // reading past the log.
    std::string onlyError() const {
        for (auto& line : log.lines())
            if (line.level == LogLevel::Error) return line.text;
        return "";
    }
};

TEST_F(AssetLimitsTest, AParticleSystemBeyondItsRangesIsRefusedWithTheFieldNamed) {
    // The value is JSON source text spliced into the asset, not a string field. The message is
    // written out separately because the number may be printed differently: 1e30 comes back as
    // 1e+30.
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // 2000000000 still fits a 32-bit int, whose maximum is 2147483647, so the integer cases reach
    // the range check and do not fail earlier as numbers too large to hold.
    const Case cases[] = {
        {"rate", "1e30", R"(field "rate": 1e+30 is outside 0 to 10000)"},
        {"burst", "2000000000", R"(field "burst": 2000000000 is outside 0 to 10000)"},
        {"maxParticles", "2000000000", R"(field "maxParticles": 2000000000 is outside 0 to 10000)"},
        {"lifetime", "-1", R"(field "lifetime": -1 is outside 0 to 3600)"},
    };
    for (const Case& c : cases) {
        // The cases share the same expectations, so the field name is what tells a failure of one
        // from another.
        SCOPED_TRACE(c.field);
        // Cleared for each case, or onlyError would keep returning the first case's message.
        log.clear();
        // Each case needs its own path, because the store remembers the outcome for a path and
        // would not read a replaced asset again.
        const std::string path = std::string("Props/Steam_") + c.field;
        // For the first case this builds {"name": "Steam", "components": [{"type":
        // "ParticleSystem", "rate": 1e30}]}.
        addAsset(path, std::string(R"({"name": "Steam", "components": [{"type": "ParticleSystem", ")") + c.field +
                           "\": " + c.value + "}]}");
        EXPECT_EQ(store.load(path), nullptr);
        EXPECT_NE(onlyError().find(R"(object "Steam", component "ParticleSystem")"), std::string::npos) << onlyError();
        EXPECT_NE(onlyError().find(c.message), std::string::npos) << onlyError();
    }
    // The upper bound is inclusive: exactly 10000 is accepted for both fields.
    addAsset("Props/Steam", R"({"components": [{"type": "ParticleSystem", "rate": 10000, "maxParticles": 10000}]})");
    EXPECT_NE(store.load("Props/Steam"), nullptr) << "the largest system allowed loads";
}

TEST_F(AssetLimitsTest, PrefabsThatMultiplyIntoMillionsOfObjectsAreRefusedAtOnce) {
    // Seven levels of ten copies each: ten million objects if built.
    addAsset("Props/Level7", R"({"name": "Leaf"})");
    // Level6 names Level7 ten times, Level5 names Level6 ten times, and so on up to Level1. The
    // assets stay tiny while the tree they describe grows tenfold with each level. Nothing is
    // loaded inside the loop, so the order of adding does not matter.
    for (int level = 6; level >= 1; --level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({"prefab": "Props/Level)" + std::to_string(level + 1) + "\"}";
        addAsset("Props/Level" + std::to_string(level), R"({"name": "Level", "children": [)" + children + "]}");
    }
    EXPECT_EQ(store.load("Props/Level1"), nullptr);
    EXPECT_NE(onlyError().find("would hold more than 50000 objects"), std::string::npos) << onlyError();
    // Level3 stands for 1 + 10 + 100 + 1000 + 10000 = 11111 objects, under the cap of 50000, while
    // Level2 would need 111111. Loading it after the refusal also shows that an inner prefab stays
    // usable when an outer one is too big.
    EXPECT_NE(store.load("Props/Level3"), nullptr) << "100,000 objects is too many, 10,000 is not";
}

}  // namespace
}  // namespace bl::test
