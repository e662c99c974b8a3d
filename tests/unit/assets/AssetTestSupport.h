// Component types only the asset tests know, and a fixture with an in-memory assets folder.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/MemoryAssetSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Binding.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"

namespace bl::test {

// Plain fields of every kind a record can hold.
class Lamp : public Cloneable<Lamp> {
public:
    enum class Mode { Steady, Blink };
    std::string_view typeName() const override { return "TestLamp"; }
    // A key that is absent leaves its member alone, so the initialisers below are the defaults. A
    // key that is never read here is reported as an unknown field, so a new member needs its own
    // line.
    void readFields(FieldReader& reader) {
        reader.read("lit", lit);
        reader.read("level", level);
        reader.read("brightness", brightness);
        reader.read("label", label);
        reader.read("size", size);
        reader.read("offset", offset);
        reader.read("colour", colour);
        reader.read("codes", codes);
        reader.read("weights", weights);
        reader.read("words", words);
        // The names are matched as written in the asset, and the error for an unknown one lists
        // them in this order.
        reader.readEnum("mode", mode, {{"Steady", Mode::Steady}, {"Blink", Mode::Blink}});
        // Keeps the value as JSON text for the component to parse later, whatever its shape.
        reader.readRaw("curve", curve);
    }

    bool lit = false;
    // Neither 0 nor, for the label, empty, so a test can tell an untouched field from one that was
    // reset.
    int level = 7;
    float brightness = 1.0f;
    std::string label = "unset";
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1.0f};
    std::vector<int> codes;
    std::vector<float> weights;
    std::vector<std::string> words;
    Mode mode = Mode::Steady;
    std::string curve;
    int switchedOn = 0;  // calls of the bindable method "Switch"
};

// References of every kind, and a count of the Awake hooks that ran.
class Wiring : public Cloneable<Wiring, Behaviour> {
public:
    std::string_view typeName() const override { return "TestWiring"; }
    // read takes paths to objects, while readComponent and readComponents take a path to an object
    // and look up the component on it, failing when it has none.
    void readFields(FieldReader& reader) {
        reader.read("target", target);
        reader.readComponent("lamp", lamp);
        reader.read("lamps", lamps);
        reader.readComponents("lampParts", lampParts);
        reader.read("onSolved", onSolved);
        reader.read("onTap", onTap.bindings);
    }
    // Redirects handles from the copied objects to their copies. Each handle and binding read
    // above has its counterpart here; one left out would not follow the copy.
    void remapReferences(const ReferenceMap& map) override {
        map.remap(target);
        map.remap(lamp);
        for (auto& handle : lamps) map.remap(handle);
        for (auto& handle : lampParts) map.remap(handle);
        onSolved.remap(map);
        onTap.remap(map);
    }
    // Shared by all instances, and so by all tests in the process, which is why AssetTest's
    // constructor sets it back to zero.
    static inline int awakened = 0;

    Handle<Node> target;
    Handle<Lamp> lamp;
    std::vector<Handle<Node>> lamps;
    std::vector<Handle<Lamp>> lampParts;
    Binding onSolved;
    BindingList onTap;

protected:
    void Awake() override { ++awakened; }
};

// Its readFields throws, as careless game code might.
class Grumpy : public Cloneable<Grumpy> {
public:
    std::string_view typeName() const override { return "TestGrumpy"; }
    void readFields(FieldReader&) { throw std::runtime_error("grumpy"); }
};

// Runs for each test although the registries are shared, so adding the same type or method again
// has to work.
inline void registerTestComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Lamp>();
    registry.add<Wiring>();
    registry.add<Grumpy>();
    // The type name must match Lamp::typeName, since assets name the method by that pair. An int
    // argument is added as it is, so 5 adds 5; a value that is not an int counts as 1.
    MethodRegistry::instance().add("TestLamp", "Switch", [](Component& c, const EventValue& value) {
        auto& lamp = static_cast<Lamp&>(c);
        lamp.switchedOn += std::holds_alternative<int>(value) ? std::get<int>(value) : 1;
    });
}

// A readable case description as a test name ("a missing prefab" → "a_missing_prefab").
inline std::string testName(std::string_view description) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative char values, which bytes
    // outside ASCII can be.
    for (char c : description) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class AssetTest : public ::testing::Test {
protected:
    AssetTest() {
        registerTestComponents();
        Wiring::awakened = 0;
    }
    // path without extension, as game code names it.
    void addAsset(const std::string& path, std::string json) { files->add(path + ".json", std::move(json)); }
    int errorLines() const {
        int count = 0;
        for (auto& line : log.lines()) count += line.level == LogLevel::Error ? 1 : 0;
        return count;
    }

    // Declared before the store and scene, so it is built first and destroyed last and can capture
    // what they log throughout their lives.
    LogCapture log;
    // The store owns the source through the unique_ptr made on the next line. This raw pointer
    // only lets tests add files, must be declared before the store, and must not be deleted.
    MemoryAssetSource* files = new MemoryAssetSource;
    AssetStore store{std::unique_ptr<AssetSource>(files)};
    Scene scene;
};

}  // namespace bl::test
