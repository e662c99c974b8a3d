// Fuzz target: arbitrary bytes as the text of one asset, loaded next to a few fixed prefabs, and any
// template that comes out copied into a scene and destroyed again. Nothing may crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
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

namespace {

// Fields of every plain kind.
class FuzzPart : public bl::Cloneable<FuzzPart> {
public:
    enum class Side { Left, Right };
    // The chair prefab and the Poke registration below spell the same string, so the three must
    // change together.
    std::string_view typeName() const override { return "FuzzPart"; }
    // Each call targets a different field type, so the input can steer into each of the reader's
    // conversions.
    void readFields(bl::FieldReader& reader) {
        reader.read("flag", flag);
        reader.read("count", count);
        reader.read("speed", speed);
        reader.read("label", label);
        reader.read("size", size);
        reader.read("offset", offset);
        reader.read("colour", colour);
        reader.read("codes", codes);
        reader.read("weights", weights);
        reader.read("words", words);
        reader.readEnum("side", side, {{"Left", Side::Left}, {"Right", Side::Right}});
        reader.readRaw("raw", raw);
    }
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1.0f};
    std::vector<int> codes;
    std::vector<float> weights;
    std::vector<std::string> words;
    Side side = Side::Left;
    std::string raw;
};

// References of every kind.
class FuzzLinks : public bl::Cloneable<FuzzLinks, bl::Behaviour> {
public:
    std::string_view typeName() const override { return "FuzzLinks"; }
    void readFields(bl::FieldReader& reader) {
        reader.read("target", target);
        reader.readComponent("part", part);
        reader.read("targets", targets);
        reader.readComponents("parts", parts);
        reader.read("onUse", onUse);
        // The list's inner bindings are read directly, while remapping and invoking go through the
        // BindingList itself.
        reader.read("onTap", onTap.bindings);
    }
    // Covers the same six fields as readFields. A reference added there but left out here would
    // not be redirected when the template is copied into a scene.
    void remapReferences(const bl::ReferenceMap& map) override {
        map.remap(target);
        map.remap(part);
        // Taken by reference so that the stored handle changes, not a copy of it.
        for (auto& h : targets) map.remap(h);
        for (auto& h : parts) map.remap(h);
        onUse.remap(map);
        onTap.remap(map);
    }
    bl::Handle<bl::Node> target;
    bl::Handle<FuzzPart> part;
    std::vector<bl::Handle<bl::Node>> targets;
    std::vector<bl::Handle<FuzzPart>> parts;
    bl::Binding onUse;
    bl::BindingList onTap;

protected:
    // Fires both events as the copy wakes, so bindings from the input are invoked and not merely
    // parsed.
    void Awake() override {
        onUse.invoke();
        onTap.invoke(1);
    }
};

// Returns a value only so that it can initialise a static, which makes it run once per process;
// the registries are shared by all inputs.
bool setUp() {
    bl::ComponentRegistry::instance().add<FuzzPart>();
    bl::ComponentRegistry::instance().add<FuzzLinks>();
    // Gives bindings in the input a real method to name. The unchecked cast relies on the
    // component being a FuzzPart, the type it is registered under.
    bl::MethodRegistry::instance().add(
        "FuzzPart", "Poke", [](bl::Component& c, const bl::EventValue&) { static_cast<FuzzPart&>(c).count++; });
    // Drops log messages, so that malformed inputs do not flood the fuzzer's output.
    bl::Log::setSink([](bl::LogLevel, std::string_view) {});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    // A new source and store for each input keep one run's assets out of the next, so a failure
    // can be repeated from its input alone.
    auto files = std::make_unique<bl::MemoryAssetSource>();
    // Gives the input a sound prefab to include, with a component reference by name to a child
    // node.
    files->add("Props/Chair.json", R"({"name": "Chair", "components": [{"type": "FuzzLinks", "target": "Seat"}],
        "children": [{"name": "Seat", "components": [{"type": "FuzzPart"}]}]})");
    // Includes itself, so an input that names it checks that loading a prefab cycle comes to an
    // end.
    files->add("Props/Loop.json", R"({"children": [{"prefab": "Props/Loop"}]})");
    // Built with an explicit length, so zero bytes inside the input are kept.
    files->add("Fuzz/Input.json", std::string(reinterpret_cast<const char*>(data), size));
    bl::AssetStore store(std::move(files));
    // Input that yields no template skips the scene. Otherwise the template outlives the scene,
    // which is declared inside the block.
    if (auto source = store.load("Fuzz/Input")) {
        bl::Scene scene;
        scene.destroy(scene.instantiate(*source));
        // Carries out the pending destruction within this run, while the scene and the template
        // still exist.
        scene.flushDestroyed();
    }
    // Runs the same text through the plain JSON path too, even when no template came out; the
    // result does not matter, only that the call returns.
    store.loadJson("Fuzz/Input");
    return 0;
}
