#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Object;
class Transform;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Vip {

class CVipTranser;
using Sprites = std::vector<engine::AssetRef<engine::gfx::Sprite>>;

/// One level of the ladder: its icon, threshold, diamond rebate, transfer limit and commission, lit for the
/// player's level.
class CVipLvItem : public engine::Component {
public:
    enum ITEM { VIP_EXP = 0, DiamondRebates = 1, TransferLimit = 2, TransferCommission = 3 };
    static void describe(engine::Type<CVipLvItem>& type);
    void SetVipLv(uint32_t level);
    void CheckMatchVipLvAndLight(uint32_t level);
    uint32_t level() const { return m_iVipLv; }

protected:
    void Awake() override;

private:
    Sprites m_arySpriteVipIcon;
    engine::Ref<engine::Image> m_imgVipLvIcon;
    std::vector<engine::Ref<UITools::UIModifiedCharGenerator>> m_aryImgNumber;
    engine::Ref<engine::Object> m_imgSelectVip;
    uint32_t m_iVipLv = 0;
};

/// The progress towards the next level: both icons, the bar and "done/span".
class CVipLvUp : public engine::Component {
public:
    static void describe(engine::Type<CVipLvUp>& type);
    void setStatus();
    void RefreshUI() { setStatus(); }
    /// The bar's fill and text for an experience `c` (hundredths) between thresholds `a` and `b` (whole units).
    struct Progress {
        float fill = 0;
        std::string text;
    };
    static Progress progressOf(uint32_t a, uint32_t b, uint32_t c, bool top);

private:
    Sprites m_arySpriteVipIcon;
    engine::AssetRef<engine::gfx::Sprite> m_spriteMaxVipIcon;
    engine::Ref<engine::Image> m_imgVipIcon;
    engine::Ref<engine::Image> m_imgNextVipIcon;
    engine::Ref<engine::Image> m_imgExpPercent;
    engine::Ref<UITools::UIModifiedCharGenerator> m_imgNumber;
};

/// The VIP help: pages with tabs, previous and next wrap around; closing goes back to page 0.
class CVipHelp : public engine::Component {
public:
    static void describe(engine::Type<CVipHelp>& type);
    void Init();
    void OnTabBtnClick(int index);
    void OnBtnPreviousClick();
    void OnBtnNextClick();
    void OnBtnCloseClick();
    void ResetVipHelp();
    int page() const { return m_iPageIndex; }
    static int wrap(int page, int step, int count) { return count <= 0 ? 0 : (page + step % count + count) % count; }

private:
    void draw();

    engine::Ref<engine::Button> m_btnPrevious;
    engine::Ref<engine::Button> m_btnNext;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Image> m_Title;
    engine::Ref<engine::Image> m_imgPage;
    engine::AssetRef<engine::gfx::Sprite> m_sprTabOn;
    engine::AssetRef<engine::gfx::Sprite> m_sprTabClose;
    std::vector<engine::Ref<engine::Image>> m_aryTab;
    Sprites m_aryPageTitle;
    Sprites m_aryPage;
    int m_iPageIndex = 0;
    int m_iMaxPageCount = 0;
};

/// The VIP tab of the own profile: the ladder of levels 1 to 6, the progress, the transfer page and the help.
class CVipView : public engine::Component {
public:
    static void describe(engine::Type<CVipView>& type);
    static CVipView* open() { return m_vipView.get(); }

    void RefreshUI();
    static void OpenTransferPage(bool open);
    void onClickTranser();
    void onClickVipHelp();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<CVipLvUp> m_lvUp;
    engine::Ref<CVipTranser> m_transer;
    engine::Ref<CVipHelp> m_VipHelpInfo;
    engine::Ref<engine::Button> m_btnTranserPage;
    engine::Ref<engine::Button> m_btnVip;
    engine::Ref<engine::Transform> m_objVipLvItem;
    engine::Ref<engine::Transform> m_transItemParent;
    std::vector<engine::Ref<CVipLvItem>> m_aryVipLvItem;
    bool m_bStarted = false;
    static inline engine::Ref<CVipView> m_vipView;
};

}  // namespace Vip
