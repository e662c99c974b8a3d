// docs/assets.md carries a field reference of every component type an asset may name. Each component is
// asked which fields it reads (a reader that records the fields instead of reading them), and the
// reference must list every one, so the page cannot fall behind the code.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "game/GameModules.h"
#include "support/FileText.h"

namespace bl {
namespace {

// Every read is noted with the kind of value it wants; nothing is ever present to read.
class FieldRecorder final : public FieldReader {
public:
    std::vector<std::pair<std::string, std::string>> fields;

    bool has(std::string_view) const override { return true; }
    void read(std::string_view n, bool&) override { note(n, "flag"); }
    void read(std::string_view n, int&) override { note(n, "whole number"); }
    void read(std::string_view n, float&) override { note(n, "number"); }
    void read(std::string_view n, std::string&) override { note(n, "text"); }
    void read(std::string_view n, glm::vec2&) override { note(n, "2-vector"); }
    void read(std::string_view n, glm::vec3&) override { note(n, "3-vector"); }
    void read(std::string_view n, glm::vec4&) override { note(n, "colour"); }
    void read(std::string_view n, std::vector<int>&) override { note(n, "list of whole numbers"); }
    void read(std::string_view n, std::vector<float>&) override { note(n, "list of numbers"); }
    void read(std::string_view n, std::vector<std::string>&) override { note(n, "list of texts"); }
    void read(std::string_view n, Binding&) override { note(n, "binding"); }
    void read(std::string_view n, std::vector<Binding>&) override { note(n, "binding list"); }
    void readReference(std::string_view n, std::function<void(Node*)>) override { note(n, "reference"); }
    void readReferenceList(std::string_view n, std::function<void(std::vector<Node*>)>) override {
        note(n, "reference list");
    }
    void readRaw(std::string_view n, std::string&) override { note(n, "nested data"); }
    void fail(std::string_view) override {}

private:
    void note(std::string_view name, const char* kind) {
        for (const auto& field : fields)
            if (field.first == name) return;
        fields.emplace_back(name, kind);
    }
};

std::string readDoc() { return readText(std::string(BL_TESTS_DIR) + "/../docs/assets.md"); }

TEST(FieldReference, TheAssetPageListsEveryFieldOfEveryComponent) {
    registerGameComponents();
    const std::string doc = readDoc();
    const size_t reference = doc.find("## Field reference");
    ASSERT_NE(reference, std::string::npos) << "docs/assets.md has no \"## Field reference\" section";
    const std::string section = doc.substr(reference);
    std::string missing;
    for (const std::string& type : ComponentRegistry::instance().typeNames()) {
        if (type.rfind("Test", 0) == 0) continue;  // test fixtures' own types
        FieldRecorder recorder;
        if (const ComponentRegistry::Factory* factory = ComponentRegistry::instance().find(type)) (*factory)(recorder);
        std::string row = "| `" + type + "` |";
        for (const auto& [name, kind] : recorder.fields) row += " `" + name + "` " + kind + ";";
        if (recorder.fields.empty()) row += " none";
        row += " |";
        if (section.find(row) == std::string::npos) missing += row + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "docs/assets.md's field reference lacks these rows (or they changed):\n" << missing;
}

}  // namespace
}  // namespace bl
