#pragma once
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace Lobby {

class EnhanceScrollView;

/// The toolbar's handle on the carousel: adds the entries of the lobby's features and removes them again.
class CEnhanceScrollMgr : public engine::Component {
public:
    enum class eEnhanceObj { WorldRank = 0 };
    static void describe(engine::Type<CEnhanceScrollMgr>& type);

    /// An entry of a known kind (the toolbar adds the world ranking's when it starts); none without its template.
    engine::Object* AddTemplateToScroll(eEnhanceObj kind);
    engine::Object* AddTemplateToScroll(const engine::Template* layout);
    void removeScrollItem(engine::Object* entry);
    int _iItemCount() const;
    /// The arrows beside the ring.
    void OnBtnLeftClick();
    void OnBtnRightClick();
    EnhanceScrollView* ring() const;

protected:
    void Awake() override;
    /// Entries placed in the template turn as soon as the carousel starts.
    void Start() override;

private:
    void checkLayoutAndDrag();

    engine::Ref<EnhanceScrollView> m_enhanceScroll;
    std::vector<engine::AssetRef<engine::Template>> m_arrEnhanceObject;  // by eEnhanceObj
};

}  // namespace Lobby
