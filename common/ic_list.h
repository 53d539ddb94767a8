#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavrino {

// Interchanges are known by their exact text; both lists end with 小牧.
inline constexpr std::array<std::string_view, 42> cyIcList = {
    "高井戸",   "調布",   "国立府中", "八王子",   "相模湖", "上野原",   "大月",
    "都留",     "河口湖", "勝沼",     "一宮御坂", "甲府南", "甲府昭和", "韮崎",
    "須玉",     "長坂",   "小淵沢",   "諏訪南",   "諏訪",   "岡谷",     "塩尻",
    "塩尻北",   "松本",   "豊科",     "麻績",     "更埴",   "長野",     "須坂長野東",
    "信州中野", "伊北",   "伊那",     "駒ヶ根",   "松川",   "飯田",     "園原",
    "中津川",   "恵那",   "瑞浪",     "土岐",     "多治見", "小牧東",   "小牧",
};

inline constexpr std::array<std::string_view, 29> tmIcList = {
    "東京", "東名川崎", "横浜",   "厚木",   "秦野中井", "大井松田", "御殿場",     "裾野",
    "沼津", "富士",     "清水",   "静岡",   "焼津",     "吉田",     "相良牧之原", "菊川",
    "掛川", "袋井",     "浜松",   "浜松西", "三ヶ日",   "豊川",     "音羽蒲郡",   "岡崎",
    "豊田", "東名三好", "名古屋", "春日井", "小牧",
};

// The five speeds of the speed list, in km/h.
inline constexpr std::array<std::string_view, 5> speedItems = {"80", "90", "100", "70", "60"};

// Position of a name in a list, by exact equality.
std::optional<int> cyIndex(std::string_view name);
std::optional<int> tmIndex(std::string_view name);

}  // namespace tavrino
