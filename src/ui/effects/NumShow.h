#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace ShowNum {

/// A whole number of up to eight digits drawn with digit pictures, centred on its object.
class NumShow : public engine::Component {
public:
    static constexpr int MAX_UNIT = 8;
    static void describe(engine::Type<NumShow>& type);

    /// Negative numbers and numbers of more than eight digits are ignored. Images past the digit count keep their
    /// state: hide first before showing a shorter number.
    void ShowNum(int iNum);
    void Hide();
    /// What content sets with the scene (before the component wakes).
    void configure(std::vector<engine::AssetRef<engine::gfx::Sprite>> digits, engine::Object& digitTemplate) {
        m_sprNum = std::move(digits);
        m_pObjNum = digitTemplate;
    }
    static int getNumLen(int iNum) { return int(std::to_string(iNum).size()); }
    engine::Image* digitImage(int i) const { return m_ArrImgNum[size_t(i)].get(); }

protected:
    void Awake() override;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprNum;  // Pictures of 0 to 9.
    engine::Ref<engine::Object> m_pObjNum;                        // An inactive digit image to copy.
    std::string m_strNum;
    int m_iNumCount = 0;
    float m_fInterval = 0;
    std::array<engine::Ref<engine::Transform>, MAX_UNIT> m_ArrTransNum;
    std::array<engine::Ref<engine::Image>, MAX_UNIT> m_ArrImgNum;
    float m_fWidth = 0;
};

}  // namespace ShowNum
