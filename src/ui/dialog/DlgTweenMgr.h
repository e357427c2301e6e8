#pragma once
#include <memory>
#include <vector>

#include "ui/dialog/CTweenAnimation.h"

namespace ui {

/// The pool of open and close animations that the dialog manager lends to each shown dialog. Animations are made
/// once and reused; the pool never shrinks.
class DlgTweenMgr {
public:
    static std::shared_ptr<CTweenAnimation> Require();
    /// Takes an animation back (killing what it still plays); one that is not the pool's is ignored.
    static void Release(const std::shared_ptr<CTweenAnimation>& animation);
    /// Marks every animation free.
    static void ClearAllRecord();

    static size_t resourceCount() { return m_Resource.size(); }

private:
    static inline std::vector<std::shared_ptr<CTweenAnimation>> m_Resource;
    static inline std::vector<int> m_Using;
    static inline std::vector<int> m_Usable;  // First free first.
};

}  // namespace ui
