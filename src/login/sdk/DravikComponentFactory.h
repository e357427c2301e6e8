#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Login {

/// The bridge's scene object: made on first use under the name the SDK answers, kept across scene loads.
class DravikComponentFactory {
public:
    static engine::Object& object();
    static bool exists();
    /// The object's component of type T; with `add`, one is added when there is none.
    template <class T>
    static T* GetComponent(bool add) {
        engine::Object& o = object();
        if (T* found = o.getComponent<T>()) return found;
        return add ? &o.addComponent<T>() : nullptr;
    }
};

}  // namespace Login
