/*
 * Draws a number from a fixed row of image objects. Awake clones the template into all eight
 * slots, switched off, and measures the digit spacing, so it must run before ShowNum. ShowNum then
 * fills, places and enables one slot per digit, and Hide switches all of them off.
 */
#include "ui/effects/NumShow.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ShowNum {

void NumShow::describe(engine::Type<NumShow>& type) {
    type.field("m_sprNum", &NumShow::m_sprNum).field("m_pObjNum", &NumShow::m_pObjNum);
}

void NumShow::Awake() {
    engine::Object* prototype = m_pObjNum.get();
    if (!prototype) return;
    for (int i = 0; i < MAX_UNIT; ++i) {
        engine::Object& copy = world().clone(*prototype, &object(), false);
        copy.setActive(true);
        copy.transform().setLocalScale(glm::vec3(1));
        copy.transform().setLocalPosition(glm::vec3(0));
        engine::Image* image = copy.getComponent<engine::Image>();
        if (!image) image = &copy.addComponent<engine::Image>();
        image->setEnabled(false);
        m_ArrTransNum[size_t(i)] = &copy.transform();
        m_ArrImgNum[size_t(i)] = image;
    }
    // The slots are clones of one template, so the width of the first serves as the spacing for
    // all.
    m_fWidth = m_ArrTransNum[0]->rect().size.x;
    m_fInterval = m_fWidth / 2;
}

void NumShow::ShowNum(int iNum) {
    if (iNum < 0) return;
    const std::string digits = std::to_string(iNum);
    // An int can have ten digits, so this turns away numbers from 100000000 up and leaves the
    // display as it was.
    if (digits.size() > size_t(MAX_UNIT)) return;
    m_strNum = digits;
    m_iNumCount = int(digits.size());
    for (int i = 0; i < m_iNumCount; ++i) {
        engine::Image* image = m_ArrImgNum[size_t(i)].get();
        const size_t digit = size_t(digits[size_t(i)] - '0');
        if (!image) continue;
        // A digit with no picture in the list keeps the slot's previous sprite.
        if (digit < m_sprNum.size()) image->setSprite(m_sprNum[digit].shared());
        image->setNativeSize();
        image->setEnabled(true);
        // Centres the row: with width 20 and three digits the interval is 10, giving x = -20, 0
        // and 20.
        const float x = m_fWidth * float(i) - m_fInterval * float(m_iNumCount - 1);
        image->transform().setLocalPosition({x, 0, 0});
    }
}

void NumShow::Hide() {
    for (auto& image : m_ArrImgNum) {
        if (image) image->setEnabled(false);
    }
}

}  // namespace ShowNum
