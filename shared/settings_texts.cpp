/*
 * Builds the item lists of the settings editors in Chinese or English, as the flag asks. Both
 * languages give the same number of items in the same order, so a position means the same choice
 * in either.
 */
#include "shared/settings_texts.h"

namespace vq::settings_texts {

Items Mdf_items(bool chinese) {
    return pick_items(chinese, {"信道号", "信道名称+信道号", "频率+信道号"},
                      {"Channel", "Channel+Name", "Channel+Frequency"});
}

Items Scan_items(bool chinese) {
    return pick_items(chinese, {"时间", "载波", "搜索"}, {"TO", "CO", "SE"});
}

Items Save_items(bool chinese) {
    return pick_items(chinese, {"关", "1:1", "1:2", "1:3", "1:4"},
                      {"OFF", "1:1", "1:2", "1:3", "1:4"});
}

Items Led_items(bool chinese) {
    return pick_items(chinese, {"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
}

}  // namespace vq::settings_texts
