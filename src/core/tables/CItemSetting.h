#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ReadFile {

/// "readItemSetting.ver": rows of two or more fields, each under the text key of its field 0, handed to the feature
/// that the key names. The rows are those of the latest read of the file.
class CItemSetting {
public:
    struct Data {
        std::string sKey;
        std::vector<std::string> sArrItem;  // every field of the line, the key included
    };

    static CItemSetting& _Instance();
    /// Forgets the rows (tests).
    static void reset();

    /// Replaces the rows with those of the file's text (shorter lines are skipped), then hands over the loading tips.
    void setData(std::string_view text);
    /// Hands every stored row with the key `sService` to its consumer: "loading_point" to the loading tips, "banner"
    /// to the lobby banners; other keys go nowhere.
    void sendDataToService(std::string_view sService) const;

    const std::vector<Data>& m_dataList() const { return m_rows; }

private:
    std::vector<Data> m_rows;
};

}  // namespace ReadFile
