#include "printing/PrintedRecord.h"

#include "core/ProgramInfo.h"
#include "painting/FontBook.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The page's texts, each in its look.
enum class Style { Head, Title, Label, Text, Warning, Stamp, Foot };

struct StyleLook {
    Style style;
    qreal pointSize;
    bool bold;
    QRgb colour;
};

constexpr QRgb black = 0xFF000000;
// The head and the foot stand back from the record.
constexpr QRgb grey = 0xFF555555;

// clang-format off
constexpr std::array<StyleLook, 7> looks{{
    {Style::Head,    8.5,  false, grey},
    {Style::Title,   16.0, true,  black},
    {Style::Label,   10.0, true,  black},
    {Style::Text,    11.0, false, black},
    // As large as the results, and bold, so that a grey print still shows them first.
    {Style::Warning, 11.0, true,  black},
    {Style::Stamp,   9.5,  false, black},
    {Style::Foot,    8.5,  false, grey},
}};
// clang-format on

static_assert([] {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i].style != Style(i))
            return false;
    }
    return true;
}());

const StyleLook& lookOf(Style style)
{
    return looks[std::size_t(style)];
}

QFont fontOf(Style style)
{
    // The windows' Japanese family, at a size in points, which a printer's resolution scales.
    QFont font(FontBook::font(u"osaka"_s, 12).family());
    const StyleLook& look = lookOf(style);
    font.setPointSizeF(look.pointSize);
    font.setBold(look.bold);
    return font;
}

constexpr QStringView warningStart = u"注意：";
constexpr QStringView patientLine = u"患者氏名・ID：";
constexpr QStringView footNote =
    u"CLcr が上の入力値から計算した値です。投与量は添付文書、施設の取り決め、患者の状態と合わせて"
    u"判断して下さい。";

// One block of the page: a text in its style, a line to write in, or the picture.
struct Block {
    enum class Kind { Text, WritingLine, Picture } kind;
    Style style = Style::Text;
    QString text;
    // Space above it, in points.
    qreal gapAbove = 0.0;
};

// The record's lines as blocks: its first line is the title, a line that starts 注意： a warning;
// the rest (the entries, the results and the line of when it was computed) read as they stand.
QList<Block> blocksOf(const PrintedRecord& printed)
{
    QStringList lines = printed.record.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<Block> blocks;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            blocks << Block{Block::Kind::Text, Style::Title, lines[i]};
            blocks << Block{Block::Kind::WritingLine, Style::Label, patientLine.toString(), 10.0};
            continue;
        }
        const bool warning = lines[i].startsWith(warningStart);
        const bool last = i == lines.size() - 1;
        const Style style = warning ? Style::Warning : last ? Style::Stamp : Style::Text;
        // The entries stand apart from the title, and the results from the entries.
        const qreal gap = i == 1 ? 14.0 : i == 2 ? 8.0 : last ? 10.0 : 2.0;
        blocks << Block{Block::Kind::Text, style, lines[i], gap};
    }
    if (printed.picture.height)
        blocks << Block{Block::Kind::Picture, Style::Text, {}, 12.0};
    return blocks;
}

class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const QDateTime& printedAt)
        : device(device)
        , painter(painter)
        , printedAt(printedAt)
        , area(0.0, 0.0, device.width(), device.height())
    {
    }

    // The device's length of a number of points.
    qreal points(qreal count) const { return count * device.logicalDpiY() / 72.0; }

    // Where the text lies, wrapped at the page's width, below top.
    QRectF textBox(const Block& block, qreal top)
    {
        painter.setFont(fontOf(block.style));
        const QRectF room(area.left(), top, area.width(), area.bottom() - top);
        return painter.boundingRect(room, textFlags, block.text);
    }

    qreal heightOf(const Block& block, qreal top)
    {
        if (block.kind == Block::Kind::Picture)
            return pictureHeight;
        return textBox(block, top).height();
    }

    // The blocks, each on the page it fits on, starting a new page for one that does not; painted
    // on pages numbered of pageCount, or only laid out without it. The number of pages they take.
    int write(const QList<Block>& blocks, const PrintedPicture& picture,
              std::optional<int> pageCount)
    {
        painting = pageCount.has_value();
        // A picture takes a page at most.
        pictureHeight = picture.height
                            ? std::min(picture.height(area.width()), contentBottom() - contentTop())
                            : 0.0;
        int pagesWritten = 1;
        qreal top = startPage(pagesWritten, pageCount.value_or(0));
        for (const Block& block : blocks) {
            if (block.kind == Block::Kind::Picture && pictureHeight <= 0.0)
                continue;
            const qreal gap = points(block.gapAbove);
            qreal height = heightOf(block, top + gap);
            if (top + gap + height > contentBottom() && top > contentTop()) {
                if (painting)
                    device.newPage();
                ++pagesWritten;
                top = startPage(pagesWritten, pageCount.value_or(0));
                height = heightOf(block, top + gap);
            }
            top += gap;
            if (painting)
                paint(block, picture, top, height);
            top += height;
        }
        return pagesWritten;
    }

private:
    static constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    qreal contentTop() const { return area.top() + points(30.0); }
    qreal contentBottom() const { return area.bottom() - points(40.0); }

    // The head and the foot of a page; where its content starts.
    qreal startPage(int page, int pageCount)
    {
        if (painting) {
            const QString program = programName.toString() + u' ' + programVersion.toString() +
                                    u"　クレアチニン・クリアランス推定"_s;
            const QString printed = u"印刷 "_s + printedAt.toString(u"yyyy-MM-dd HH:mm"_s);
            setStyle(Style::Head);
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, program);
            painter.drawText(area, Qt::AlignRight | Qt::AlignTop, printed);
            const qreal rule = area.top() + points(16.0);
            painter.setPen(QPen(QColor::fromRgb(grey), points(0.5)));
            painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
            setStyle(Style::Foot);
            const QRectF foot(area.left(), contentBottom() + points(8.0), area.width(),
                              area.bottom() - contentBottom() - points(8.0));
            painter.drawText(foot, textFlags, footNote.toString());
            painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                             u"%1 / %2"_s.arg(page).arg(pageCount));
        }
        return contentTop();
    }

    void setStyle(Style style)
    {
        painter.setFont(fontOf(style));
        painter.setPen(QColor::fromRgb(lookOf(style).colour));
    }

    void paint(const Block& block, const PrintedPicture& picture, qreal top, qreal height)
    {
        switch (block.kind) {
        case Block::Kind::Picture: {
            painter.save();
            picture.paint(painter, QRectF(area.left(), top, area.width(), height));
            painter.restore();
            return;
        }
        case Block::Kind::WritingLine: {
            setStyle(block.style);
            const QRectF box = textBox(block, top);
            painter.drawText(box, textFlags, block.text);
            const qreal base = box.bottom() - points(1.0);
            painter.setPen(QPen(Qt::black, points(0.5)));
            painter.drawLine(QPointF(box.right() + points(4.0), base),
                             QPointF(area.left() + area.width() * 0.75, base));
            return;
        }
        case Block::Kind::Text:
            break;
        }
        setStyle(block.style);
        painter.drawText(QRectF(area.left(), top, area.width(), height), textFlags, block.text);
    }

    QPagedPaintDevice& device;
    QPainter& painter;
    QDateTime printedAt;
    QRectF area;
    qreal pictureHeight = 0.0;
    bool painting = false;
};

} // namespace

bool paintRecord(QPagedPaintDevice& device, const PrintedRecord& printed,
                 const QDateTime& printedAt)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<Block> blocks = blocksOf(printed);
    PageWriter writer(device, painter, printedAt);
    // Laid out once to count the pages, then painted.
    writer.write(blocks, printed.picture, writer.write(blocks, printed.picture, std::nullopt));
    return painter.end();
}
