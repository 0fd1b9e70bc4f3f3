// Registers an object template for the length of a test and puts back whatever the library held
// under that name before, so tests can stand in for content templates without leaking them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Template.h"

class ScopedTemplate {
public:
    ScopedTemplate(std::string name, std::function<void(engine::SceneObject&)> build) : name_(std::move(name)) {
        engine::TemplateLibrary& library = engine::TemplateLibrary::instance();
        if (const engine::Template* previous = library.find(name_)) previous_ = previous->build;
        library.add(name_, std::move(build));
    }
    ~ScopedTemplate() {
        if (previous_) engine::TemplateLibrary::instance().add(name_, std::move(*previous_));
        // A name that was free stays registered: the library has no removal, and a later
        // registration simply replaces it.
    }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

    const engine::Template* get() const { return engine::TemplateLibrary::instance().find(name_); }

private:
    std::string name_;
    std::optional<std::function<void(engine::SceneObject&)>> previous_;
};
