#pragma once
#include "engine/scene/AssetRef.h"
#include "lobby/machine/MachineData.h"
#include "lobby/machine/MachineMenuItem.h"

namespace engine {
class Button;
class Image;
namespace gfx {
class Material;
}
}  // namespace engine

namespace Lobby {

/// An item of the VIP list: icon, title, the VIP level it asks for, and play (the server decides a locked one).
class VipMachine : public MachineMenuItem {
public:
    static void describe(engine::Type<VipMachine>& type);

    void initItem() override;
    void updateItemView(const UITools::MenuData& objData) override;
    const VipMachineDataPtr& data() const { return m_data; }

private:
    void onPlay();

    engine::Ref<engine::Image> m_imgGameTitle;
    engine::Ref<engine::Image> m_imgMachineIcon;
    engine::Ref<engine::Image> m_imgVip;
    engine::Ref<engine::Image> m_imgMaintain;
    engine::Ref<engine::Image> m_imgMask;
    engine::Ref<engine::Button> m_btnGameIcon;
    engine::Ref<engine::Button> m_btnPlay;
    engine::AssetRef<engine::gfx::Material> m_matMachineIcon;
    VipMachineDataPtr m_data;
};

}  // namespace Lobby
