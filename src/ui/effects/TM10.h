#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Ping-pongs up to five float values of a material between their minimum and maximum.
class TM10 : public engine::Component {
public:
    static constexpr size_t kValues = 5;
    static void describe(engine::Type<TM10>& type);
    float current(size_t i) const { return i < m_current.size() ? m_current[i] : 0.0f; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AssetRef<engine::gfx::Material> m_material;
    // Five values each; shorter lists count the missing ones as 0.
    std::vector<float> m_Speed, m_current, m_Min, m_Max;
    std::vector<std::string> m_strParaName;
    int Num = 1;
};

}  // namespace ui
