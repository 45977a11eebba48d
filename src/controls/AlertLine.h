#pragma once

#include <QRgb>
#include <QStringList>
#include <QStringView>

class StaticText;

// The alert line of a page or a window, under its results: the message of a failed check in red,
// or the warnings of a calculation in dark orange, each on a line of its own; empty otherwise.
// What it says is always shown whole, in the line's own font: the window makes room for it.
// Every warning is also in the line's tooltip and in what a screen reader is told about it.

inline constexpr QRgb alertRed = 0xFFFF070F;
inline constexpr QRgb warningOrange = 0xFFB45309;
// What a screen reader says of the line while it shows no warnings.
inline constexpr QStringView alertDescription = u"警告メッセージ";
// What 結果をコピー, 印刷... and PDFとして保存... say where the page or window shows no result.
inline constexpr QStringView nothingToCopyMessage = u"コピーする計算結果がありません";
inline constexpr QStringView nothingToPrintMessage = u"印刷する計算結果がありません";
inline constexpr QStringView nothingToSaveMessage = u"保存する計算結果がありません";

void showFailureMessage(StaticText* alert, QStringView message);
// Empty warnings empty the line.
void showWarnings(StaticText* alert, const QStringList& warnings);
// Whether the line shows warnings (rather than a message or nothing).
bool showsWarnings(const StaticText* alert);
// 結果をコピー, 印刷... or PDFとして保存... where there is no result: the line says so (message,
// one of the three above), with a beep, so that the user does not paste what the clipboard still
// holds (another patient's record) believing it this one's, nor wait for a page never printed.
void sayNoResult(StaticText* alert, QStringView message);
