#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace GameCommon {

/// The parts a reel cell with a win frame finds by itself where its scene leaves them unset: its picture
/// `m_imgIcon`, its child "Effect" `m_tEffect` and that child's picture `m_ImgEffect`. The effect then moves onto the
/// scene's object `layer`, which draws over every cell, and stays where it stood over this cell, at the cell's scale.
template <class Cell>
void findCellParts(Cell& cell, const char* layer) {
    if (!cell.m_imgIcon) cell.m_imgIcon = cell.object().template getComponent<engine::Image>();
    if (!cell.m_tEffect) cell.m_tEffect = cell.object().findChild("Effect");
    if (!cell.m_ImgEffect && cell.m_tEffect) cell.m_ImgEffect = cell.m_tEffect->template getComponent<engine::Image>();
    if (!cell.m_tEffect) return;
    if (engine::Object* over = cell.world().find(layer))
        engine::placeUnder(*cell.m_tEffect, over, engine::KeepWorldPlace{cell.transform().localScale()});
}

}  // namespace GameCommon
