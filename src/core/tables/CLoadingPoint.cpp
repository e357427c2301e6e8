#include "core/tables/CLoadingPoint.h"

#include <memory>

#include "base/NumberParse.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
std::unique_ptr<CLoadingPoint>& slot() {
    static std::unique_ptr<CLoadingPoint> instance;
    return instance;
}
}  // namespace

CLoadingPoint& CLoadingPoint::_Instance() {
    if (!slot()) slot() = std::make_unique<CLoadingPoint>();
    return *slot();
}

void CLoadingPoint::reset() {
    slot().reset();
}

void CLoadingPoint::setData(const std::vector<std::string>& fields) {
    if (fields.size() != 2) return;
    m_tips.clear();
    m_iListCanUsePosition.clear();
    m_iPreviousPosition = -1;
    for (std::string_view entry : splitText(fields[1], ',')) {
        const auto number = base::parseInt32(entry);
        if (!number) continue;
        m_iListCanUsePosition.push_back(m_tips.size());
        m_tips.push_back(*number);
    }
}

std::optional<int32_t> CLoadingPoint::getNextId() {
    if (m_tips.empty()) return std::nullopt;
    // With one tip the pool empties after the first draw; that tip is then given again.
    if (m_iListCanUsePosition.empty()) return m_tips[static_cast<size_t>(m_iPreviousPosition)];
    const size_t count = m_iListCanUsePosition.size();
    size_t drawn = m_pick ? m_pick(count) : std::uniform_int_distribution<size_t>(0, count - 1)(m_generator);
    if (drawn >= count) drawn = count - 1;
    const size_t position = m_iListCanUsePosition[drawn];
    if (m_iPreviousPosition < 0) {
        m_iListCanUsePosition.erase(m_iListCanUsePosition.begin() + static_cast<std::ptrdiff_t>(drawn));
    } else {
        m_iListCanUsePosition[drawn] = static_cast<size_t>(m_iPreviousPosition);
    }
    m_iPreviousPosition = static_cast<int>(position);
    return m_tips[position];
}

std::string CLoadingPoint::getNextText() {
    const auto id = getNextId();
    return id ? core::CMessageLibrary::GetSystemMsg(*id) : std::string();
}

}  // namespace ReadFile
