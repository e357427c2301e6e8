#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Object;

/// Something with sizes a layout reads. A negative value means "no opinion". Among the components of one object,
/// the highest `layoutPriority` with an opinion wins; equal priorities take the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Computes the sizes of one axis; children have been computed before.
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

/// Sets rectangles: a group sets its children's, a self controller (fitter) its own. Horizontal first, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};
/// Keeps an object out of its parent group's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

/// Sizes of an object as layouts see them, from its enabled layout elements. Axis 0 is x, 1 is y.
namespace layout {
float minSize(const Object& object, int axis);
/// At least the minimum.
float preferredSize(const Object& object, int axis);
float flexibleSize(const Object& object, int axis);
bool ignored(const Object& object);
}  // namespace layout

/// Padding inside a layout group, in canvas units.
struct RectOffset {
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    static void describe(Type<RectOffset>& type);
    int horizontal() const { return m_left + m_right; }
    int vertical() const { return m_top + m_bottom; }
};

}  // namespace engine
