/*
 * Marks winning cells with two independent overlays, a frame animation and a flash, each copied
 * from its own prototype. Either prototype may be absent; its list then holds empty references and
 * the other overlay works alone. Setup sizes both lists, then fills them by cell index, and
 * playing or stopping a cell drives both entries.
 */
#include "games/005/FlashFramesController.h"

#include "engine/scene/Type.h"

namespace GameService005 {

void FlashFramesController::describe(engine::Type<FlashFramesController>& type) {
    type.field("m_goFlashFrame", &FlashFramesController::m_goFlashFrame)
        .field("m_goFlashImage", &FlashFramesController::m_goFlashImage)
        .field("m_tfFrameParent", &FlashFramesController::m_tfFrameParent)
        .field("m_tfImageParent", &FlashFramesController::m_tfImageParent);
}

void FlashFramesController::initFX() {
    m_aryFlashFrames.assign(size_t(frameNum()), {});
    m_aryFlashImages.assign(size_t(frameNum()), {});
}

void FlashFramesController::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    // Both lists have the same size, so one check covers the two writes below.
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryFlashFrames.size())) return;
    const auto index = size_t(_iFeameIndex);
    if (m_goFlashFrame) {
        // With no parent set, the copies go under this component's own object.
        engine::Object& parent = m_tfFrameParent ? *m_tfFrameParent : object();
        engine::Object& frame = copyAtCell(*m_goFlashFrame, parent, "Frame", _iFeameIndex, _goSlotUnit);
        frame.setActive(true);
        m_aryFlashFrames[index] = frame.getComponent<SpriteAnimation>();
        // The copied object stays active for good; the component is what gets switched, so it
        // starts disabled.
        if (SpriteAnimation* animation = m_aryFlashFrames[index].get()) animation->SetDisable();
    }
    if (m_goFlashImage) {
        engine::Object& parent = m_tfImageParent ? *m_tfImageParent : object();
        engine::Object& flash = copyAtCell(*m_goFlashImage, parent, "Flash", _iFeameIndex, _goSlotUnit);
        flash.setActive(true);
        m_aryFlashImages[index] = flash.getComponent<FlashImage>();
        if (FlashImage* image = m_aryFlashImages[index].get()) image->SetDisable();
    }
}

void FlashFramesController::playFX(int position, int) {
    // The symbol is ignored: a cell is marked the same way whatever it holds.
    if (SpriteAnimation* frame = cellAt(m_aryFlashFrames, position)) frame->SetEnable();
    if (FlashImage* flash = cellAt(m_aryFlashImages, position)) flash->SetEnable();
}

void FlashFramesController::stopFX(int position) {
    if (SpriteAnimation* frame = cellAt(m_aryFlashFrames, position)) frame->SetDisable();
    if (FlashImage* flash = cellAt(m_aryFlashImages, position)) flash->SetDisable();
}

}  // namespace GameService005
