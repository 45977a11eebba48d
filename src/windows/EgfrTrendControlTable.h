#pragma once

#include "controls/ControlRow.h"
#include "core/EgfrTrendForm.h"

#include <QStringView>
#include <array>
#include <span>

// The eGFR course window's settings.
namespace egfrTrendWindowSettings {
inline constexpr QStringView title = egfrTrendTitle;
inline constexpr int width = 1000;
inline constexpr int height = 640;

// The table's columns: the entries, then what each row gives, and the widths they are shown at.
struct TableColumn {
    QStringView heading;
    int width;
};
inline constexpr int entryColumns = 3;
inline constexpr std::array<TableColumn, 6> tableColumns{{
    {u"日付", 100},
    {u"血清Cr値", 62},
    {u"シスタチンC", 74},
    {u"年齢", 38},
    {u"eGFRcreat", 66},
    {u"eGFRcys", 60},
}};
} // namespace egfrTrendWindowSettings

// All controls of the eGFR course window, in creation order, which is also the order of the Tab
// key.
std::span<const ControlRow> egfrTrendWindowControls();
