// Object templates: named builders that the content layer registers ("@Bullet", "@FlightAI_Boom").
// Loading by path finds a builder; cloning (Scene::instantiate) runs it on a fresh root object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

struct Template {
    std::string name;                              // the root object's name after cloning
    std::function<void(SceneObject& root)> build;  // adds components and children to root
};

class TemplateLibrary {
public:
    // The process-wide library the content layer fills once at start-up.
    static TemplateLibrary& instance();

    // Folder that resource paths start with; load("Prefabs/@Bullet") finds "@Bullet".
    static constexpr std::string_view kFolder = "Prefabs/";

    void add(std::string name, std::function<void(SceneObject&)> build);
    // nullptr when no template of that path exists.
    const Template* load(std::string_view path) const;
    const Template* find(std::string_view name) const;
    void clear() { templates_.clear(); }

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
