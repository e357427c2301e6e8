#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/show/IFXAnis.h"
#include "slot/show/TextureAnimation.h"

namespace slot {

/// The plain winning-cell set: one frame animation per cell position, switched on with its own list.
class SlotUnitFXMgr : public engine::Component, public IFXAnis {
public:
    static void describe(engine::Type<SlotUnitFXMgr>& type);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

protected:
    std::vector<engine::Ref<TextureAnimation>> m_aryIconFXs;
};

/// The plain wild-reel set: one effect object per column, and optionally a picture over the reel.
class CWildFXMgr : public engine::Component, public IFXAnis {
public:
    static void describe(engine::Type<CWildFXMgr>& type);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

protected:
    void show(int column, bool on);
    std::vector<engine::Ref<engine::Object>> m_goAryWildFX;
    std::vector<engine::Ref<engine::Object>> m_goWildIcon;
};

/// Switches a frame animation and its object on or off together.
void switchAnimation(TextureAnimation* animation, bool on);

/// The entry of a list of references at `i`, none out of range.
template <class T>
T* refAt(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

}  // namespace slot
