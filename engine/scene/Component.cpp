/*
 * Forwards a behaviour's routine calls to its scene's scheduler, which runs the steps.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return scene().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) { scene().routines().stop(handle); }

void Behaviour::cancelRoutine(RoutineHandle& handle) {
    stopRoutine(handle);
    handle.reset();
}

bool Behaviour::isRoutineRunning(RoutineHandle handle) const { return scene().routines().isRunning(handle); }

void Behaviour::engineDeactivated() {
    // Stops the routines as the object goes inactive; a count of zero spares the scheduler call
    // for behaviours that own none.
    if (routineCount_ > 0) scene().routines().stopAllOwnedBy(*this);
}

}  // namespace engine
