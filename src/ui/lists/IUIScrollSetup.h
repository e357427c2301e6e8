#pragma once

namespace engine {
class Object;
}

namespace UITools {

/// What a list's manager does for its `UIScrollOptimize`: fill the item objects once they exist, and show the data
/// at an index on an item object (hiding it for an index outside the data).
class IUIScrollSetup {
public:
    virtual ~IUIScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnupdateItem(int iDataIndex, engine::Object* item) = 0;
};

}  // namespace UITools
