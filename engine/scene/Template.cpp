/*
 * Keeps builders by name and finds them by bare name or by folder path.
 */
#include "engine/scene/Template.h"

namespace engine {

TemplateLibrary& TemplateLibrary::instance() {
    static TemplateLibrary library;
    return library;
}

void TemplateLibrary::add(std::string name, std::function<void(SceneObject&)> build) {
    Template t{name, std::move(build)};
    // Adding a name again replaces the entry in place, so pointers handed out earlier stay valid
    // and see the new builder.
    templates_.insert_or_assign(std::move(name), std::move(t));
}

const Template* TemplateLibrary::load(std::string_view path) const {
    if (!path.starts_with(kFolder)) return nullptr;
    return find(path.substr(kFolder.size()));
}

const Template* TemplateLibrary::find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
