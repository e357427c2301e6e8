#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

/// The one live component of kind `T` in the current world, for a class the scene holds once (a machine's entry,
/// its sound, its picture library). A class answers its `Instance()` with `get()`, and may `claim` itself when it
/// wakes so that it answers before it is active. The choice is held weakly: once that component is gone the next
/// `get()` looks again (the first active `T` of the current world), and none is found when there is none.
/// A class the scene holds once that is not a component (owned by one) claims itself when made, releases itself
/// when it goes, and answers with `live()`.
/// Engine thread.
template <class T>
class SceneSingleton {
public:
    static T* get() {
        if (!s_live)
            if (World* world = World::current()) s_live = world->findObjectOfType<T>();
        return s_live.get();
    }
    /// Makes `live` the answer until it goes or another claims.
    static void claim(T& live) { s_live = &live; }
    /// Claims only while none is live: the first to wake keeps it.
    static bool claimFirst(T& live) {
        if (s_live && s_live.get() != &live) return false;
        s_live = &live;
        return true;
    }
    /// The one claimed or found so far, without looking: for a class that is the answer only once it has woken.
    static T* live() { return s_live.get(); }
    /// Forgets `gone` when it is the answer, from its `OnDestroy`: what is destroyed with it no longer finds it.
    static void release(T& gone) {
        if (s_live.get() == &gone) s_live = nullptr;
    }

private:
    static inline Ref<T> s_live;
};

}  // namespace engine
