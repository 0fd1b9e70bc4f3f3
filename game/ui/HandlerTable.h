// Button handlers by the names the scene's buttons carry ("Btn_Skill", "SkillUP_Btn_3"). A class
// whose operations buttons call offers one table of them; the builder of a window binds every
// button of the window to the table entry of its name, so no builder wires a handler by hand.
//
//   std::span<const HandlerRow<UIWindowInGame>> UIWindowInGame::Handlers() {
//       static constexpr HandlerRow<UIWindowInGame> kRows[] = {Handler<&UIWindowInGame::Btn_Skill>("Btn_Skill")};
//       return kRows;
//   }
//   BindHandlers(hudRoot, window, UIWindowInGame::Handlers());
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Callback.h"

template <class T>
struct HandlerRow {
    const char* name;
    engine::Callback (*bind)(T& tTarget);
};

namespace handler_detail {
template <class>
struct ClassOf;
template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...)> {
    using type = C;
};
}  // namespace handler_detail

// The row for a parameterless member operation of the class that offers the table.
template <auto tMethod>
constexpr HandlerRow<typename handler_detail::ClassOf<decltype(tMethod)>::type> Handler(const char* tName) {
    using T = typename handler_detail::ClassOf<decltype(tMethod)>::type;
    return {tName, [](T& tTarget) { return engine::Callback::member<tMethod>(tTarget); }};
}

// Adds to the clicks of every button under tRoot (inactive ones too) the operation of tTable
// named like the button; buttons of other names are left as they are.
template <class T>
void BindHandlers(engine::SceneObject& tRoot, T& tTarget, std::span<const HandlerRow<T>> tTable) {
    std::vector<engine::Button*> buttons;
    tRoot.getComponentsInChildren(buttons);
    for (engine::Button* button : buttons)
        for (const HandlerRow<T>& row : tTable)
            if (button->handlerName == std::string_view(row.name)) button->onClick.add(row.bind(tTarget));
}
