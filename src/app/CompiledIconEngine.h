#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>

// An icon of square pictures compiled into the program as raw pixels (PictureResource::fromRaw),
// one per size. Each size is made from its picture when it is asked for, and none is kept: the
// window icon is read once, as it is set, and seven sizes held would stay in memory for nothing.
class CompiledIconEngine : public QIconEngine {
public:
    explicit CompiledIconEngine(const QStringList& paths);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Picture {
        QString path;
        int side;
    };
    // As Qt's own icons choose: the smallest picture at least as large as size, else the largest.
    const Picture* bestFor(const QSize& size) const;

    // Largest first.
    QList<Picture> pictures;
};
