#include "games/005/FlashFramesController.h"

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService005 {

void placeAtCell(engine::Object& o, engine::Object* parent, const engine::Object& cell, float lift) {
    engine::placeUnder(o, parent);
    o.transform().setPosition(cell.transform().position());
    o.transform().setLocalPosition(o.transform().localPosition() + glm::vec3(0, lift, 0));
}

void FlashFramesController::describe(engine::Type<FlashFramesController>& type) {
    type.field("m_goFlashFrame", &FlashFramesController::m_goFlashFrame)
        .field("m_goFlashImage", &FlashFramesController::m_goFlashImage)
        .field("m_tfFrameParent", &FlashFramesController::m_tfFrameParent)
        .field("m_tfImageParent", &FlashFramesController::m_tfImageParent);
}

void FlashFramesController::init(int _iFrameNum, const std::vector<SlotRoller*>&) {
    m_aryFlashFrames.assign(size_t(std::max(_iFrameNum, 0)), {});
    m_aryFlashImages.assign(size_t(std::max(_iFrameNum, 0)), {});
}

void FlashFramesController::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryFlashFrames.size())) return;
    const auto index = size_t(_iFeameIndex);
    engine::Object* frameParent = m_tfFrameParent ? m_tfFrameParent.get() : &object();
    engine::Object* imageParent = m_tfImageParent ? m_tfImageParent.get() : &object();
    if (m_goFlashFrame) {
        engine::Object& frame = world().clone(*m_goFlashFrame, frameParent, false);
        frame.setName("Frame" + std::to_string(_iFeameIndex));
        placeAtCell(frame, frameParent, _goSlotUnit);
        frame.setActive(true);
        m_aryFlashFrames[index] = frame.getComponent<SpriteAnimation>();
        if (SpriteAnimation* animation = m_aryFlashFrames[index].get()) animation->SetDisable();
    }
    if (m_goFlashImage) {
        engine::Object& flash = world().clone(*m_goFlashImage, imageParent, false);
        flash.setName("Flash" + std::to_string(_iFeameIndex));
        placeAtCell(flash, imageParent, _goSlotUnit);
        flash.setActive(true);
        m_aryFlashImages[index] = flash.getComponent<FlashImage>();
        if (FlashImage* image = m_aryFlashImages[index].get()) image->SetDisable();
    }
}

void FlashFramesController::ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int>) {
    for (size_t i = 0; i < m_aryFlashFrames.size(); ++i) {
        const bool on = i < _bAryResult.size() && _bAryResult[i];
        if (SpriteAnimation* frame = m_aryFlashFrames[i].get()) on ? frame->SetEnable() : frame->SetDisable();
        if (FlashImage* flash = m_aryFlashImages[i].get()) on ? flash->SetEnable() : flash->SetDisable();
    }
}

void FlashFramesController::CloseFlashFrame() {
    for (auto& frame : m_aryFlashFrames)
        if (SpriteAnimation* animation = frame.get()) animation->SetDisable();
    for (auto& flash : m_aryFlashImages)
        if (FlashImage* image = flash.get()) image->SetDisable();
}

}  // namespace GameService005
