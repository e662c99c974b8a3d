// FieldReader over one component record of a JSON asset. Problems go to the asset's BuildProblem with
// the object path and component type; references wait until the whole tree is built.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetJson.h"
#include "engine/assets/BuildProblem.h"
#include "engine/assets/FieldReader.h"

namespace bl {

class JsonFieldReader final : public FieldReader {
public:
    // context names the record in messages: object "Room/Door", component "Spinner".
    JsonFieldReader(const AssetJson& record, std::string context, BuildProblem& problem);

    bool has(std::string_view name) const override;
    void read(std::string_view name, bool& out) override;
    void read(std::string_view name, int& out) override;
    void read(std::string_view name, float& out) override;
    void read(std::string_view name, std::string& out) override;
    void read(std::string_view name, glm::vec2& out) override;
    void read(std::string_view name, glm::vec3& out) override;
    void read(std::string_view name, glm::vec4& out) override;
    void read(std::string_view name, std::vector<int>& out) override;
    void read(std::string_view name, std::vector<float>& out) override;
    void read(std::string_view name, std::vector<std::string>& out) override;
    void read(std::string_view name, Binding& out) override;
    void read(std::string_view name, std::vector<Binding>& out) override;
    void readReference(std::string_view name, std::function<void(Node*)> assign) override;
    void readReferenceList(std::string_view name, std::function<void(std::vector<Node*>)> assign) override;
    void readRaw(std::string_view name, std::string& jsonText) override;
    void fail(std::string_view message) override;
    using FieldReader::read;

    // Runs the waiting reference assignments against the finished tree; a path that names nothing
    // is reported and assigns nothing.
    void resolveReferences(Node& root);
    // Fields of the record the component never asked for ("type" and "enabled" belong to the loader).
    std::vector<std::string> unreadFields() const;

private:
    using Path = std::optional<std::string>;  // nullopt: JSON null, "none"
    struct PendingReference {
        std::string field;
        std::vector<Path> paths;
        std::function<void(std::vector<Node*>)> assign;
    };

    // The field's value (marked as read), or nullptr when absent or after a failure.
    const AssetJson* field(std::string_view name);
    void wrongType(std::string_view name, std::string_view expected, const AssetJson& found);
    void fieldProblem(std::string_view name, const std::string& text);
    bool toInt(const AssetJson& value, int& out) const;
    bool toPath(std::string_view name, const AssetJson& value, Path& out);
    template <class T, class Convert>
    void readList(std::string_view name, std::vector<T>& out, std::string_view expected, Convert convert);
    // Reads a binding's component, method and argument into out, and its target path into target.
    bool parseBinding(const std::string& where, const AssetJson& value, Binding& out, Path& target);
    void addPending(std::string_view name, std::vector<Path> paths, std::function<void(std::vector<Node*>)> assign);

    const AssetJson& record_;
    std::string context_;
    BuildProblem& problem_;
    mutable std::set<std::string, std::less<>> consulted_;
    std::vector<PendingReference> pending_;
};

}  // namespace bl
