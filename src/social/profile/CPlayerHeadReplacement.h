#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine
namespace ui {
class CGenerallyDialogView;
class CHeadLockTip;
}  // namespace ui
namespace UITools {
class UIScrollOptimize;
}

namespace Social {

class CHeadReplacementScroll;

/// One head of the list: its picture, and whether it is unlocked by the player's stars and chosen.
struct CHeadItemInfo {
    core::SpritePtr m_spriteHead;
    uint8_t m_byteIconNo = 0;
    int32_t m_iUnlockStar = 0;
    bool m_bSelected = false;
    uint8_t m_indexItem = 0;
};

/// One head button.
class CHeadItem : public engine::Component {
public:
    static void describe(engine::Type<CHeadItem>& type);
    void Show(CHeadReplacementScroll* list, const CHeadItemInfo* info);
    void OnClick();

private:
    engine::Ref<engine::Image> m_imageHead;
    engine::Ref<engine::Object> m_imageLock;
    engine::Ref<engine::Object> m_imgSelectFrame;
    engine::Ref<engine::Button> m_clickFrame;
    engine::Ref<CHeadReplacementScroll> m_headReplacementScroll;
    const CHeadItemInfo* m_headItemInfo = nullptr;
    bool m_bWired = false;
};

/// A row of six heads, made from one item template.
class CHeadItemGroup : public engine::Component {
public:
    static constexpr int m_iItemNumber = 6;
    static void describe(engine::Type<CHeadItemGroup>& type);
    void Fill(CHeadReplacementScroll& list, int row);
    int m_iCurrentBarIdx = 0;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> m_instanceItem;
    std::vector<engine::Ref<CHeadItem>> m_aryItem;
    float m_fItemWidth = 116;
};

/// The head list: every icon of the player icon table in rows of six, sorted by number, with their pictures as they
/// arrive.
class CHeadReplacementScroll : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<CHeadReplacementScroll>& type);
    void OnPostSetupItems() override;
    void OnupdateItem(int row, engine::Object* view) override;
    void setSelectHeadNoChange(uint8_t headNo);
    void onPressed(const CHeadItemInfo& info, engine::Transform& at);
    static int rowsOf(size_t heads) { return static_cast<int>((heads + 5) / 6); }
    const std::vector<CHeadItemInfo>& entries() const { return m_listData; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void rebuild();
    void onHead(core::SpritePtr sprite, uint8_t number);
    void onSocialHead(core::SpritePtr sprite, std::string pictureId);

    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    std::vector<CHeadItemInfo> m_listData;
    std::vector<engine::Ref<CHeadItemGroup>> m_rows;
    bool m_bRefreshDraw = false;
    bool m_bListening = false;
    bool m_bListeningSocial = false;
};

/// The head change dialog ("prePlayerHeadReplacement"): a locked head tells how many stars it needs, confirm sends
/// [10, 16, head], and the success reply closes it.
class CPlayerHeadReplacement : public engine::Component {
public:
    static void describe(engine::Type<CPlayerHeadReplacement>& type);
    static CPlayerHeadReplacement* open() { return m_headReplacement.get(); }

    void confirmChange();
    /// The change went through: the head is the player's, whether the dialog is open or not.
    static void setChangHeadNo(uint8_t headNo);
    void showLockTip(engine::Transform& target, int stars);
    void choose(uint8_t headNo);
    uint8_t chosen() const { return m_byteLastHeadNo; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<CHeadReplacementScroll> m_scrollMgr;
    engine::Ref<engine::Button> m_btnCancel;
    engine::Ref<engine::Button> m_btnConfirm;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    engine::Ref<ui::CHeadLockTip> m_lockTip;
    uint8_t m_byteLastHeadNo = 0;
    static inline engine::Ref<CPlayerHeadReplacement> m_headReplacement;
};

}  // namespace Social
