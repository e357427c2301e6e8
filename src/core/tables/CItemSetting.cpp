#include "core/tables/CItemSetting.h"

#include "core/Hooks.h"
#include "core/tables/CLoadingPoint.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
constexpr std::string_view kLoadingPoint = "loading_point";
constexpr std::string_view kBanner = "banner";

std::unique_ptr<CItemSetting>& slot() {
    static std::unique_ptr<CItemSetting> instance;
    return instance;
}
}  // namespace

CItemSetting& CItemSetting::_Instance() {
    if (!slot()) slot() = std::make_unique<CItemSetting>();
    return *slot();
}

void CItemSetting::reset() {
    slot().reset();
}

void CItemSetting::setData(std::string_view text) {
    // Each read holds the whole file, so it replaces what an earlier read left; appending would hand a feature the
    // same row once per read (a banner shown twice from the second patch check on).
    m_rows.clear();
    for (std::string_view line : splitText(text, '\n')) {
        const auto fields = splitText(line, '\t');
        if (fields.size() < 2) continue;
        Data row{.sKey = std::string(fields[0]), .sArrItem = {fields.begin(), fields.end()}};
        m_rows.push_back(std::move(row));
    }
    sendDataToService(kLoadingPoint);
}

void CItemSetting::sendDataToService(std::string_view sService) const {
    for (const Data& row : m_rows) {
        if (row.sKey != sService) continue;
        if (sService == kLoadingPoint) {
            CLoadingPoint::_Instance().setData(row.sArrItem);
        } else if (sService == kBanner) {
            core::hooks().receiveBanner(row.sArrItem);
        }
    }
}

}  // namespace ReadFile
