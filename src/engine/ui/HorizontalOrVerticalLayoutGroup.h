#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in one row or column: spacing between them, and whether the group sets their sizes (control) and
/// shares out spare room (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void describe(Type<HorizontalOrVerticalLayoutGroup>& type);

    void calculateLayoutInputHorizontal() override { calcAlongAxis(0); }
    void calculateLayoutInputVertical() override { calcAlongAxis(1); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }

    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(const Transform& child, int axis) const;
    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);

    bool m_vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void describe(Type<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void describe(Type<VerticalLayoutGroup>& type);
};

/// A column for content lists: children keep their heights and take the column's width, `m_spacing` apart; with
/// `m_fitHeight` the column's own height follows its children.
class VerticalLayout : public VerticalLayoutGroup {
public:
    VerticalLayout() {
        m_childControlHeight = false;
        m_childForceExpandHeight = false;
        m_childForceExpandWidth = true;  // The column's width, whatever the rows prefer.
    }
    static void describe(Type<VerticalLayout>& type);
    void setLayoutVertical() override;

    bool m_fitHeight = false;
};

}  // namespace engine
