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
    // Heads every page (the title and the line for the patient's name), so that a loose page is
    // not filed with another patient's.
    bool onEveryPage = false;
};

// A picture is made smaller, down to this part of its size, rather than put on a page of its own.
constexpr qreal smallestPictureScale = 0.6;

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
            blocks << Block{Block::Kind::Text, Style::Title, lines[i], 0.0, true};
            blocks << Block{Block::Kind::WritingLine, Style::Label, patientLine.toString(), 10.0,
                            true};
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

    // The blocks, each on the page it fits on, starting a new page for one that does not, headed
    // again by the blocks on every page; the picture made smaller to stay on the page where that
    // keeps it at its smallest scale. Painted on pages numbered of pageCount, or only laid out
    // without it. The number of pages they take.
    int write(const QList<Block>& blocks, const PrintedPicture& picture,
              std::optional<int> pageCount)
    {
        painting = pageCount.has_value();
        // Where a continued page's content starts, below its heading.
        const qreal continuedTop = writeHeading(blocks, contentTop(), false);
        int pagesWritten = 1;
        qreal top = startPage(pagesWritten, pageCount.value_or(0));
        qreal pageTop = top;
        for (const Block& block : blocks) {
            const qreal gap = points(block.gapAbove);
            const bool isPicture = block.kind == Block::Kind::Picture;
            // A picture takes a page at most.
            const qreal pictureHeight = isPicture ? std::min(picture.height(area.width()),
                                                             contentBottom() - continuedTop - gap)
                                                  : 0.0;
            if (isPicture && pictureHeight <= 0.0)
                continue;
            qreal height = isPicture
                               ? fittedPictureHeight(pictureHeight, contentBottom() - top - gap)
                               : textBox(block, top + gap).height();
            if (top + gap + height > contentBottom() && top > pageTop) {
                if (painting)
                    device.newPage();
                ++pagesWritten;
                top = startPage(pagesWritten, pageCount.value_or(0));
                top = writeHeading(blocks, top, painting);
                pageTop = top;
                height = isPicture ? pictureHeight : textBox(block, top + gap).height();
            }
            top += gap;
            if (painting)
                paint(block, picture, blockRect(top, height, isPicture ? pictureHeight : height));
            top += height;
        }
        return pagesWritten;
    }

private:
    static constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    // The height a picture of that full height takes in the room left: the room, where the
    // picture fits there no smaller than its smallest scale; otherwise its full height, on the
    // next page.
    static qreal fittedPictureHeight(qreal full, qreal room)
    {
        return room < full && room >= full * smallestPictureScale ? room : full;
    }

    // Where a block of that height is painted at top: across the page; a picture made smaller
    // than its full height keeps its shape, in the middle.
    QRectF blockRect(qreal top, qreal height, qreal fullHeight) const
    {
        const qreal width = area.width() * height / fullHeight;
        return {area.left() + (area.width() - width) / 2.0, top, width, height};
    }

    // The blocks on every page, from top, painted or only laid out; where the page goes on below.
    qreal writeHeading(const QList<Block>& blocks, qreal top, bool paintIt)
    {
        for (const Block& block : blocks) {
            if (!block.onEveryPage)
                continue;
            top += points(block.gapAbove);
            const qreal height = textBox(block, top).height();
            if (paintIt)
                paint(block, {}, blockRect(top, height, height));
            top += height;
        }
        return top;
    }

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

    void paint(const Block& block, const PrintedPicture& picture, const QRectF& rect)
    {
        switch (block.kind) {
        case Block::Kind::Picture: {
            painter.save();
            picture.paint(painter, rect);
            painter.restore();
            return;
        }
        case Block::Kind::WritingLine: {
            setStyle(block.style);
            const QRectF box = textBox(block, rect.top());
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
        painter.drawText(rect, textFlags, block.text);
    }

    QPagedPaintDevice& device;
    QPainter& painter;
    QDateTime printedAt;
    QRectF area;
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
