/*
 * Paints the logo with QPainter in a fixed design space of kNaturalSize units. paint fits that
 * space into a target rectangle with one uniform scale and centring, then draws in design units.
 * drawHat paints first and drawSlips second, so the slips lie over the crown. image and square
 * render the logo onto a transparent premultiplied ARGB image.
 */
#include "app/logo_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace kvz::logo {

namespace {

// The logo's colours.
const QColor kBrim(0xb8, 0x86, 0x0b);
const QColor kHat(0x3d, 0x2b, 0x14);
const QColor kOutline(0x1e, 0x14, 0x08);
const QColor kBand(0xc6, 0x28, 0x28);
const QColor kLetters(0xf6, 0xd9, 0x8f);
const QColor kSlip(Qt::white);
const QColor kSlipEdge(0x6e, 0x6e, 0x6e);
const QColor kDigits(0x7a, 0x0a, 0x0a);

QPen pen(const QColor &colour, qreal width, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen p(colour, width, Qt::SolidLine, Qt::FlatCap, join);
    // Miter joins that would reach beyond twice the pen width are cut to bevels, so sharp stroke
    // corners do not spike.
    p.setMiterLimit(2);
    return p;
}

void drawHat(QPainter &painter)
{
    // Brim, seen from above, with its shadow.
    painter.setPen(pen(kOutline, 5));
    painter.setBrush(kBrim);
    painter.drawEllipse(QPointF(132, 250), 121, 30);
    // No pen, so the smaller inner ellipse leaves the brim's outline intact.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHat);
    painter.drawEllipse(QPointF(132, 256), 114, 22);

    // Crown.
    QPainterPath crown;
    crown.moveTo(62, 250);
    crown.lineTo(62, 78);
    crown.quadTo(62, 58, 82, 58);
    crown.lineTo(184, 58);
    crown.quadTo(204, 58, 204, 78);
    crown.lineTo(204, 250);
    // The brush is still kHat from the inner ellipse, so the closed crown is filled in the hat
    // colour.
    crown.closeSubpath();
    painter.setPen(pen(kOutline, 5, Qt::RoundJoin));
    painter.drawPath(crown);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    // The band starts 2.5 inside each side of the crown (62 + 2.5 = 64.5; 64.5 + 137 = 201.5 = 204
    // − 2.5). That is half of the 5-wide outline, so it covers the fill up to the outline's inner
    // edge.
    painter.drawRect(QRectF(64.5, 200, 137, 27));

    // "KVZ" in strokes.
    QPainterPath letters;
    const QPolygonF strokes[] = {
        {{88, 134}, {88, 172}},
        {{112, 134}, {92, 154}, {113, 172}},
        {{117, 134}, {131, 172}, {145, 134}},
        {{150, 136.5}, {176, 136.5}, {151, 169.5}, {178, 169.5}},
    };
    for (const QPolygonF &stroke : strokes)
        letters.addPolygon(stroke);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(kLetters, 9));
    painter.drawPath(letters);
}

void drawSlip(QPainter &painter, QPointF pivot, qreal degrees, const QRectF &paper, const QPainterPath &digits)
{
    // Translating to the pivot, rotating and translating back turns the paper and digits about the
    // pivot instead of the origin. save and restore keep the turn from reaching later drawing.
    painter.save();
    painter.translate(pivot);
    painter.rotate(degrees);
    painter.translate(-pivot);
    painter.setPen(pen(kSlipEdge, 2.5));
    painter.setBrush(kSlip);
    painter.drawRect(paper);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(kDigits, 5, Qt::RoundJoin));
    painter.drawPath(digits);
    painter.restore();
}

void drawSlips(QPainter &painter)
{
    QPainterPath seven;
    seven.moveTo(111, 47);
    seven.lineTo(129, 47);
    seven.lineTo(117, 72);
    // With the y axis pointing down, negative degrees turn counter-clockwise on screen and
    // positive ones clockwise.
    drawSlip(painter, QPointF(120, 58), -12, QRectF(94, 26, 52, 66), seven);

    QPainterPath twelve;
    twelve.moveTo(152, 54);
    twelve.lineTo(158, 50);
    twelve.lineTo(158, 76);
    twelve.moveTo(166, 56);
    twelve.quadTo(168, 49, 175, 49);
    twelve.quadTo(183, 50, 182, 57);
    twelve.quadTo(181, 62, 167, 76);
    twelve.lineTo(185, 76);
    drawSlip(painter, QPointF(168, 64), 16, QRectF(140, 32, 56, 66), twelve);
}

} // namespace

void paint(QPainter &painter, const QRectF &target)
{
    // Example: a 132×200 target is limited by its width, giving 132×150. That is a scale of 0.5 on
    // both axes, with 25 spare above and below.
    const QSizeF fitted = kNaturalSize.scaled(target.size(), Qt::KeepAspectRatio);
    // An empty target draws nothing and so never applies a zero scale.
    if (fitted.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2));
    painter.scale(fitted.width() / kNaturalSize.width(), fitted.height() / kNaturalSize.height());
    drawHat(painter);
    drawSlips(painter);
    painter.restore();
}

QImage image(const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QImage square(int size)
{
    return image(QSize(size, size));
}

} // namespace kvz::logo
