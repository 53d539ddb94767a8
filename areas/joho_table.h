/*
 * Supplies a window that only shows text: a frame and an array of labels, with no facility
 * buttons. The third member of johoTable is {}, an empty span, so a loop over the buttons runs
 * zero times and needs no special case. The labels span points into johoLabels, which is why the
 * array has static storage and stands before the table. The close button comes from johoFrame, at
 * top 5520, below the last rows, which end at 4920 + 255 = 5175.
 */
#pragma once

// The joho window: traffic-information telephone numbers. Texts exactly as shown, blanks included.

#include "areas/guide_table.h"

namespace tavrino::areas {

// clang-format off
inline constexpr GuideFrame johoFrame = {
    "joho", "交通情報", 8016, 6156, Border::fixedDialog, {192, 192, 192},
    "ＯＫ", {6120, 5520, 1095, 375}, {9, false}, false,
};

// The first three are headings: their final true sets framed, which the other labels leave at its
// default of false. On the left a row is two labels with the same top, the caption at 360 and its
// number at 2280; the number's label is twelve higher, as Label14 for Label2, and the two must
// move together. On the right one label holds both place and number, set apart by blanks. Rows
// step by 360, and the first stands 600 below its heading: 360 + 600 = 960, and 2160 + 600 = 2760
// for the lower right group.
inline constexpr GuideLabel johoLabels[] = {
    {"Label1", "日本道路交通情報センター", {240, 360, 3615, 375}, {9.6, true}, fixedColour(255, 0, 0), true},
    {"Label26", "中央ハイウエイテレホン／２４時間", {4320, 360, 3255, 375}, {9.6, true}, fixedColour(0, 0, 255), true},
    {"Label30", "東名ハイウエイテレホン／２４時間", {4320, 2160, 3255, 375}, {9.6, true}, fixedColour(255, 255, 0), true},
    {"Label2", "全国・関東情報", {360, 960, 1695, 255}, {9, false}, kWindowText},
    {"Label14", "０３（３２６４）１３３１", {2280, 960, 1695, 255}, {9, false}, kWindowText},
    {"Label3", "都  内  情  報", {360, 1320, 1695, 255}, {9, false}, kWindowText},
    {"Label15", "０３（５４０１）７６１１", {2280, 1320, 1695, 255}, {9, false}, kWindowText},
    {"Label4", "首都高速情報", {360, 1680, 1695, 255}, {9, false}, kWindowText},
    {"Label16", "０３（３２３９）９８０１", {2280, 1680, 1695, 255}, {9, false}, kWindowText},
    {"Label5", "東名高速情報", {360, 2040, 1695, 255}, {9, false}, kWindowText},
    {"Label17", "０４４（８６６）３４１０", {2280, 2040, 1695, 255}, {9, false}, kWindowText},
    {"Label6", "神 奈 川 情 報", {360, 2400, 1815, 255}, {9, false}, kWindowText},
    {"Label18", "０４５（２１２）１１１１", {2280, 2400, 1695, 255}, {9, false}, kWindowText},
    {"Label7", "埼  玉  情  報", {360, 2760, 1695, 255}, {9, false}, kWindowText},
    {"Label19", "０４８（８３３）１１３３", {2280, 2760, 1695, 255}, {9, false}, kWindowText},
    {"Label8", "山  梨  情  報", {360, 3120, 1695, 255}, {9, false}, kWindowText},
    {"Label20", "０５５２（３２）５０００", {2280, 3120, 1695, 255}, {9, false}, kWindowText},
    {"Label9", "長  野  情  報", {360, 3480, 1695, 255}, {9, false}, kWindowText},
    {"Label21", "０２６(２４４）００１１", {2280, 3480, 1695, 255}, {9, false}, kWindowText},
    {"Label10", "静  岡  情  報", {360, 3840, 1695, 255}, {9, false}, kWindowText},
    {"Label22", "０５４（２５２）１１１１", {2280, 3840, 1695, 255}, {9, false}, kWindowText},
    {"Label11", "中  部  情  報", {360, 4200, 1695, 255}, {9, false}, kWindowText},
    {"Label23", "０５２（９５４）８８８８", {2280, 4200, 1695, 255}, {9, false}, kWindowText},
    {"Label12", "中部高速情報", {360, 4560, 1695, 255}, {9, false}, kWindowText},
    {"Label24", "０５８６（７７）３１７９", {2280, 4560, 1695, 255}, {9, false}, kWindowText},
    {"Label13", "岐  阜  情  報", {360, 4920, 1695, 255}, {9, false}, kWindowText},
    {"Label25", "０５８(２７２）３６１１", {2280, 4920, 1695, 255}, {9, false}, kWindowText},
    {"Label27", "八王子             ０４２６（３５）１６２０", {4560, 960, 3015, 255}, {9, false}, kWindowText},
    {"Label28", "甲府                ０５５２（７５）１６２０", {4560, 1320, 3135, 255}, {9, false}, kWindowText},
    {"Label29", "諏訪                ０２６６（５７）１６２０", {4560, 1680, 3015, 255}, {9, false}, kWindowText},
    {"Label31", "東京                ０３（５４９１）１６２０", {4560, 2760, 2895, 255}, {9, false}, kWindowText},
    {"Label32", "川崎                ０４４（８６６）１６２０", {4560, 3120, 3015, 255}, {9, false}, kWindowText},
    {"Label33", "横浜                ０４５（９２３）１６２０", {4560, 3480, 3015, 255}, {9, false}, kWindowText},
    {"Label34", "御殿場             ０５５０（８２）１６２０", {4560, 3840, 3015, 255}, {9, false}, kWindowText},
    {"Label35", "富士                ０５４５（５１）１６２０", {4560, 4200, 3015, 255}, {9, false}, kWindowText},
    {"Label36", "静岡                ０５４（２８８）１６２０", {4560, 4560, 3015, 255}, {9, false}, kWindowText},
    {"Label37", "浜松                ０５３（４３５）１６２０", {4560, 4920, 3015, 255}, {9, false}, kWindowText},
};
// clang-format on

inline constexpr GuideTable johoTable = {johoFrame, johoLabels, {}};

}  // namespace tavrino::areas
